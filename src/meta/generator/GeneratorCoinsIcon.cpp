/*
 * Mirrors the generator's state on a menu button, reading it afresh each frame, and opens the
 * dialog on a tap. Init has to link the two first; until then OnFrame does nothing and the button
 * has no handler from here.
 */
#include "meta/generator/GeneratorCoinsIcon.h"

#include "core/Game.h"
#include "meta/generator/GeneratorCoins.h"
#include "meta/generator/GeneratorCoinsDialog.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"

namespace lake {
namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

void GeneratorCoinsIcon::Bind(Bindings& bindings) {
    bindings.Link("timeLabel", _timeLabel);
    bindings.Link("coins", _coins);
    bindings.Own(_button);
    bindings.Own(_canvasGroup);
}

void GeneratorCoinsIcon::Init(GeneratorCoins& generatorCoins) {
    _generatorCoins = generatorCoins;
    generatorCoins.Icon = this;
    _button->OnClick(*this, [this] { OpenDialog(); });
}

void GeneratorCoinsIcon::ShowSmoothly() {
    _canvasGroup->Alpha = 0;
    TweenAlpha(*_canvasGroup, 1, kFadeTime);
}

void GeneratorCoinsIcon::OnFrame() {
    if (!_generatorCoins) return;
    _timeLabel->SetText(_generatorCoins->TimeText());
    _coins->SetActive(_generatorCoins->IsCoinsGenerated());
}

void GeneratorCoinsIcon::OpenDialog() {
    // A tap is ignored while the HUD is moving or when the dialog is already there.
    if (!_enable || !Menu()->StayHud() || Dialogs().GetDialogByType(DialogType::GeneratorCoins)) return;
    auto* dialog = Dialogs().CreateDialog<GeneratorCoinsDialog>(DialogType::GeneratorCoins);
    if (!dialog) return;
    // The flag is used up only after the dialog has been made, so a failed attempt keeps it for
    // the next tap.
    dialog->Init(std::exchange(ForTutorial, false));
    dialog->Show(kOpenDelay);
}

}  // namespace lake
