#pragma once

#include <array>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/render/atlas/Sprite.h"
#include "platform/scene/Component.h"

namespace lake {

class Button;
class Text;

/// The strip under a dialog that offers a rewarded ad. Its owner decides what the reward is and whether it stays.
class AdsBottom final : public Component {
public:
    /// Text ids: coins for an ad, in two lines, and a bonus on top of a reward, in three.
    static constexpr int kFreeCoinsText = 3002;
    static constexpr int kBonusText = 3001;
    static constexpr int kFirstLevelWithAds = 10;
    /// A coin that flies to the dialog's own coin grows to this on the way.
    static constexpr float kDialogCoinScale = 1.2f;

    /// Ads are on, and the player has come far enough to be offered them.
    [[nodiscard]] static bool IsOffered();
    /// Makes a strip whose place is at `root`, waiting below the screen.
    static AdsBottom* Create(Node& root);

    /// The reward arrives a moment after the ad has closed, when the dialog may be gone: give the callback an owner
    /// that lasts.
    void Init(Callback<> showAdsCompleted, std::string adsPlacement);
    void SetLabel(std::string header, std::string bodyPart1, std::string bodyPart2, bool needCoinIcon);
    /// Shows one of the two texts above with the amount filled in. Asserts and answers false when it is malformed.
    bool SetOffer(int textId, int coins);

    void SlideIn(float delay);
    void SlideOut();
    /// Flies one coin from the strip's own to a point of the world.
    void StartFlyCoins(Vec2 endPosition, float endScale, Callback<> onCompleted);

    /// The button's looks with and without an ad to show.
    [[nodiscard]] std::array<SpriteRef, 2> Sprites() const { return {_enableButtonSprite, _disableButtonSprite}; }

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;

    void CheckAvailableAds(bool force);
    void ShowAds();
    void EqualizeFontSizes();

    Ref<Text> _headerLabel;
    Ref<Text> _bodyLabelPart1;
    Ref<Text> _bodyLabelPart2;
    Ref<Node> _coinIcon;
    Ref<Button> _showAdsButton;
    SpriteRef _enableButtonSprite;
    SpriteRef _disableButtonSprite;
    float _fontSize = 44;

    Callback<> _showAdsCompleted;
    std::string _adsPlacement;
    bool _needCheckAvailableAds = false;
    int _updateCnt = 0;
};

}  // namespace lake
