#pragma once

#include <memory>

#include "core/dialogs/Dialog.h"

namespace lake {

class AdsBottom;
class Button;
class Clock;
class GeneratorCoins;
class Text;

/// The coin generator up close: the wait while it fills, Take once it is full, and an ad that helps with either.
class GeneratorCoinsDialog final : public Dialog {
public:
    /// For a tutorial, Take is the only way out.
    void Init(bool forTutorial);
    /// The cycle has ended while the dialog is open.
    void OnUpdateDialog();

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;

    void CreateAdsBottom();
    void SetAdsLabels();
    void HideAdsBottom();
    /// What a watched ad gives, whether or not the dialog is still there by then.
    [[nodiscard]] Callback<> MakeAdsReward();
    void ShowBonus();
    void ResumeTaps();

    void Take();
    void HideDialog(bool needFlyCoins);

    Ref<Node> _dialogRoot;
    Ref<Text> _countCoinsLabel;
    Ref<Button> _takeCoinsButton;
    Ref<Button> _closeButton;
    Ref<Node> _adsBottomRoot;
    Ref<Node> _coinObj;
    /// The coins in the picture, shown once they are ready.
    Ref<Group> _readyCoins;
    Ref<Text> _leftTimeLabel;
    Ref<Clock> _clock;
    /// The template lays the panel out for a full generator; this is how it stands while one fills.
    float _waitingY = 0;
    float _waitingHeight = 0;
    float _readyY = 0;
    Vec2 _readySize{};

    Ref<GeneratorCoins> _generatorCoins;
    Ref<AdsBottom> _adsBottom;
    /// What an ad is worth whose reward arrives only after Take.
    std::shared_ptr<int> _lateBonus = std::make_shared<int>(0);
    bool _wasHidden = false;
};

}  // namespace lake
