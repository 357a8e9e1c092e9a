/*
 * Creates dialogs from templates named after their type, lists them oldest first and drives the
 * dimming behind them. CreateDialog blocks the board and hooks OnRemove to RemoveDialog, so a
 * dialog that has closed comes back here to be unlisted and destroyed. When the last one leaves, a
 * fade-out is requested, which a dialog opened in time can still cancel. Listed refs can turn
 * empty, so readers of the list test each entry.
 */
#include "core/dialogs/DialogsController.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "core/dialogs/InfoDialog.h"
#include "meta/carousel/ScrollScreen.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {
namespace {

constexpr int kFirstDialogOrder = 100;
constexpr int kDialogOrderStep = 2;
constexpr int kTutorialOrderLift = 500;

constexpr float kFadeDelay = 0.25f;
constexpr float kFadeInTime = 0.3f;
constexpr float kFadeOutTime = 0.5f;

}  // namespace

void DialogsController::Bind(Bindings& bindings) {
    bindings.Value("dialogsPath", _dialogsPath);
    bindings.Value("fadeMaxValue", _fadeMaxValue);
}

// --- Opening and removing ---

Dialog* DialogsController::CreateDialog(DialogType type) {
    const std::string path = _dialogsPath + std::string(NameOf(type));
    // Both checks come before the blocking below, so a missing template or layer returns with the
    // board and the carousel untouched.
    if (!Utility::myassert(Templates::Has(path), this, "Dialog prefab not found!")) return nullptr;
    if (!Utility::myassert(static_cast<bool>(DialogLayer), this, "There is no dialog layer")) return nullptr;

    SceneBoard()->SetLayersBlocked(true, {.forNewDialog = true});
    Carousel()->SetEnable(false);

    auto* dialog = Instantiate<Dialog>(path, *DialogLayer);
    if (!Utility::myassert(dialog != nullptr, this, path + " is no dialog")) return nullptr;
    dialog->GetNode().SetScale(1);
    dialog->GetNode().SetLocalPosition({});
    dialog->OnRemove = {*this, [this](Dialog& closed) { RemoveDialog(closed); }};
    const int lift = type == DialogType::Tutorial ? kTutorialOrderLift : 0;
    // The order is taken before the new dialog is listed, so it doesn't count itself. Over a
    // single dialog at 100, a normal one gets 102 and a tutorial 602.
    dialog->GetCanvas().SortAt(SortingLayer::DialogLayer, GetMaxDialogOrder() + lift);

    RequestFadeFor(*dialog);
    // Those of an earlier scene went with it.
    std::erase(_activeDialogs, Ref<Dialog>());
    _activeDialogs.emplace_back(dialog);
    return dialog;
}

Dialog* DialogsController::StartDialog(DialogType type, float delay) {
    Dialog* dialog = CreateDialog(type);
    if (dialog) dialog->Show(delay);
    return dialog;
}

void DialogsController::StartInfoDialog(int txtId) {
    if (auto* dialog = StartDialog<InfoDialog>(DialogType::Info)) dialog->Init(txtId);
}

void DialogsController::RemoveDialog(Dialog& dlg, Callback<> omRemoveComplete, bool needFadeImmediate) {
    // The options of the dialog's last Hide decide both steps, so one that closes over another can
    // leave everything blocked.
    if (dlg.NeedUnlockLayersAfterClosed()) SceneBoard()->SetLayersBlocked(false);
    if (dlg.NeedEnableScrollScreenAfterClosed()) Carousel()->SetEnable(true);
    // A kept dialog remains in the list and still counts in CountDialogs, so this path leaves the
    // dimming alone.
    if (!dlg.NeedDestroy) {
        dlg.GetNode().SetActive(false);
        if (SceneBoard()) SceneBoard()->OnDialogLeft();
        return;
    }
    // Only a listed dialog is destroyed; for one that isn't in the list, the assertion is raised
    // and its node is left as it is.
    if (std::erase(_activeDialogs, Ref<Dialog>(dlg)) == 0) {
        Utility::myassert(false, this, fmt::format("Dialog {} not active!", NameOf(dlg.Type())));
        return;
    }
    dlg.GetNode().Destroy();
    if (SceneBoard()) SceneBoard()->OnDialogLeft();
    if (CountDialogs() > 0) return;

    // Tested before the callback is moved into the options.
    const bool isAwaited = static_cast<bool>(omRemoveComplete);
    SetFadeActive(false, {.onSetFadeComplete = std::move(omRemoveComplete), .immediate = needFadeImmediate});
    // Remembered only without a callback, because RequestFadeFor cancels the remembered request,
    // and a waiting caller would then never be called.
    if (!isAwaited) _fadeOutAfterLastDialog = _dlgFadeTweenDesc;
}

// --- The list ---

std::vector<Dialog*> DialogsController::ActiveDialogs() const {
    std::vector<Dialog*> dialogs;
    for (const Ref<Dialog>& dialog : _activeDialogs) {
        if (dialog) dialogs.push_back(dialog.Get());
    }
    return dialogs;
}

Dialog* DialogsController::GetDialogByType(DialogType type) const {
    for (const Ref<Dialog>& dialog : _activeDialogs) {
        if (dialog && dialog->Type() == type) return dialog.Get();
    }
    return nullptr;
}

int DialogsController::CountDialogs() const {
    // The pointer from Get serves as the condition, so entries whose dialog is gone aren't
    // counted.
    return static_cast<int>(std::ranges::count_if(_activeDialogs, &Ref<Dialog>::Get));
}

bool DialogsController::IsHaveActiveDialog() const {
    return std::ranges::any_of(_activeDialogs,
                               [](const Ref<Dialog>& dialog) { return dialog && !dialog->SkipElseActive(); });
}

bool DialogsController::IsHaveDialogInView() const {
    return std::ranges::any_of(_activeDialogs,
                               [](const Ref<Dialog>& dialog) { return dialog && dialog->GetNode().IsActive(); });
}

bool DialogsController::IsHaveStayingDialog() const {
    return std::ranges::any_of(_activeDialogs, [](const Ref<Dialog>& dialog) {
        // A closing dialog stays listed until its exit has ended, hence the test of OnClose.
        return dialog && !dialog->SkipElseActive() && !dialog->OnClose();
    });
}

std::vector<Ref<Dialog>> DialogsController::GetDialogsDidntFinishShow() const {
    std::vector<Ref<Dialog>> dialogs = _activeDialogs;
    std::erase_if(dialogs, [](const Ref<Dialog>& dialog) { return !dialog || dialog->IsFullShow(); });
    return dialogs;
}

int DialogsController::GetMaxDialogOrder() const {
    if (CountDialogs() == 0) return kFirstDialogOrder;
    int highest = -1;
    for (const Dialog* dialog : ActiveDialogs()) {
        // The tutorial's lifted order is left out, so a dialog opened under it stays under it:
        // with a dialog at 100 and a tutorial at 602, the next one gets 102.
        if (dialog->Type() != DialogType::Tutorial) highest = std::max(highest, dialog->MaxSortingOrder());
    }
    return highest + kDialogOrderStep;
}

// --- The dimming ---

void DialogsController::RequestFadeFor(const Dialog& dialog) {
    // Over a level the board dims itself for a retry.
    if (!dialog.NeedFade() || (dialog.Type() == DialogType::LevelStart && IsInLevel())) return;
    // A dialog that follows the last one at once takes its dimming over.
    _fadeOutAfterLastDialog.Cancel();
    // With the dimming fully shown this call returns early and cancels nothing, so the pending
    // fade-out has to be cancelled beforehand.
    SetFadeActive(true, {.delay = kFadeDelay});
}

void DialogsController::SetFadeActive(bool isActive, const FadeOptions& options) {
    const bool isFullyShown =
        DialogFadeCg && DialogFadeCg->GetNode().IsActive() && DialogFadeCg->Alpha == _fadeMaxValue;
    // The tween is tested too, because a fade-out that has just begun may still stand at the full
    // alpha.
    if (isActive && isFullyShown && !_fadeTween) return;
    // One request is pending at a time: a newer one replaces it, and the callback of the replaced
    // one doesn't run.
    _dlgFadeTweenDesc.Cancel();
    _dlgFadeTweenDesc = DelayedCall(*this, options.delay, [this, isActive, options] {
        SetFade(isActive, options.immediate);
        options.onSetFadeComplete();
    });
}

void DialogsController::SetFade(bool isActive, bool immediate) {
    if (!DialogFadeCg) return;
    // A fade-out left running would switch the overlay off under a new fade-in.
    _fadeTween.Cancel();
    Node& overlay = DialogFadeCg->GetNode();
    if (immediate) {
        overlay.SetActive(isActive);
        // Set when switching off as well, where the inactive overlay shows nothing; the next
        // gradual fade-in starts again from 0.
        DialogFadeCg->Alpha = _fadeMaxValue;
        return;
    }
    // Either fade goes on from where an interrupted one stood.
    if (!overlay.IsActive()) DialogFadeCg->Alpha = 0;
    if (isActive) {
        overlay.SetActive(true);
        _fadeTween = TweenAlpha(*DialogFadeCg, _fadeMaxValue, kFadeInTime);
    } else {
        _fadeTween = TweenAlpha(*DialogFadeCg, 0, kFadeOutTime);
        // The overlay is switched off only at the end, since it must stay active to be seen
        // fading.
        _fadeTween.OnComplete(overlay, [&overlay] { overlay.SetActive(false); });
    }
}

}  // namespace lake
