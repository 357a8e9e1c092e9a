#pragma once

#include <map>
#include <vector>

#include "core/dialogs/Dialog.h"
#include "core/profile/ItemViewType.h"

namespace lake {

class AdsBottom;
class Button;
class GameReminder;
class Image;
class ItemCountView;
class LevelStartBoosterButton;
class LockObject;
class Text;

/// Comes before every level, from the menu or as the retry of a lost one: the price, the bet and the start boosters.
class LevelStartDialog final : public Dialog {
public:
    /// A retry over the board. The opener sets these before the first frame.
    bool FromGameBoard = false;
    /// The cards have left the board already.
    bool FromExplosionBomb = false;

    /// Catches up with a profile that has changed meanwhile, as in the store.
    void OnUpdate();
    void UpdateLabelPrice();
    void UpdateBoosterLabelPrice();
    static void StartMenu();

    // --- What a tutorial points at ---

    [[nodiscard]] Node* GetStartGameButton() const;
    [[nodiscard]] Node* GetBetMultiplier() const;
    /// These three also unlock their booster and give it free this once. The first is the magnet's.
    Node* GetJokerBooster();
    Node* GetRocketBooster();
    Node* GetShieldBooster();

private:
    // --- Life, Play and Close (LevelStartDialog.cpp) ---

    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void OnShowCompleted() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnUnlimTimeExpired();
    void InitTextLabels();
    void InitButtons();
    void CheckNeedShowTutorialDialog();
    void InitAdsBottomIfNeed();
    void GiveRewardForViewingAds(int reward);
    void FlyRewardForViewingAds();
    void HideIfNeedAdsBottom();
    void OnPlay();
    void StartGame();
    void OnCloseClick();
    void OnInfoClick();
    void Close();
    void LeaveLostLevel() const;
    void BeginLeaving();

    Ref<Button> _buttonClose;
    Ref<Button> _buttonPlay;
    Ref<Button> _buttonBoostersInfo;
    Ref<GameReminder> _gameReminder;
    Ref<Text> _labelHeader;
    Ref<Node> _dialogRoot;
    Ref<Node> _adsBottomRoot;
    Ref<AdsBottom> _adsBottom;
    /// Play or Close has been taken.
    bool _leaving = false;

    // --- The price and the bet (LevelStartDialogBet.cpp) ---

    void BindPriceAndBet(Bindings& bindings);
    void UpdateFreeUnlimTime();
    void InitBet();
    void InitCoeffButtons();
    void UpdateBetVisual(int startCoeff, bool needTween);
    /// -1 when the profile's bet isn't allowed here.
    [[nodiscard]] int StartCoeffIndex() const;
    void ChangeStartCoeffUp();
    void ChangeStartCoeffDown();
    void ChangeChangeStartCoeff(int index);

    Ref<Node> _priceBlock;
    Ref<Node> _labelPriceRoot;
    Ref<Text> _labelPriceCount;
    Ref<Node> _labelFreeRoot;
    /// The bare word, on the first levels.
    Ref<Node> _labelFree;
    Ref<Text> _labelFreePrice;
    Ref<Text> _labelFreeTime;
    Ref<Node> _unlimIconFree;
    Ref<Node> _labelAddPriceRoot;
    Ref<Text> _labelAddPrice;

    Ref<Node> _betRoot;
    Ref<Node> _ribbon;
    Ref<Node> _bet;
    Ref<Node> _betChecker;
    Ref<Image> _betSmall;
    Ref<Image> _betHalf;
    Ref<Image> _betFull;
    Ref<Text> _multiplerLabel;
    Ref<Button> _coeffX1;
    Ref<Button> _coeffX2;
    Ref<Button> _coeffX3;
    Ref<Button> _buttonDecStartCoeff;
    Ref<Button> _buttonIncStartCoeff;
    float _heightWithoutBet = 995;
    std::vector<int> _availableStartCoeff;

    // --- The start boosters (LevelStartDialogBoosters.cpp) ---

    [[nodiscard]] LevelStartBoosterButton& BoosterButton(ItemViewType type) const;
    [[nodiscard]] ItemCountView& GetItemCountViewObj(ItemViewType type) const;
    void OnBoosterMagnetClick();
    void OnBoosterRocketClick();
    void OnBoosterShieldClick();
    void OnBoosterClick(ItemViewType type);
    void SelectBooster(ItemViewType type);
    /// Takes it from the stock or pays for it.
    bool IsCanUseBooster(ItemViewType type);
    void DeselectBooster(ItemViewType type);
    /// Gives back what this dialog took for it.
    void ResetBoosters(ItemViewType type);
    void ResetAllBoosters();
    void CheckNeedSelectBoosterOnStart();
    void CheckIsHaveCoinsForActiveBoosters();
    void CheckNeedFocusForBoosters();
    void CreateLockBooster(ItemViewType type);
    Node* GiveBoosterForTutorial(ItemViewType type);
    void BlockClick(bool needBlock);

    Ref<LevelStartBoosterButton> _buttonBoosterMagnet;
    Ref<LevelStartBoosterButton> _buttonBoosterRocket;
    Ref<LevelStartBoosterButton> _buttonBoosterShield;
    std::string _lockBoosterTemplate;
    Ref<LockObject> _lockObject;
    std::vector<ItemViewType> _activeBoostersByCount;
    /// With the coins paid.
    std::map<ItemViewType, int> _activeBoostersByCoins;
};

}  // namespace lake
