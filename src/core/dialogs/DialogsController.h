#pragma once

#include <string>
#include <vector>

#include "core/dialogs/Dialog.h"

namespace lake {

class TutorialInfo;

struct FadeOptions {
    float delay = 0;
    /// Runs when the fade begins.
    Callback<> onSetFadeComplete;
    bool immediate = false;
};

/// Opens dialogs above one another, and dims and blocks the board under them.
class DialogsController final : public Component {
public:
    /// Both are handed over by the scene's board.
    Ref<Node> DialogLayer;
    Ref<Group> DialogFadeCg;

    /// Makes the dialog without showing it, for an opener that calls `Init` and then `Show`. Null when its template
    /// is missing.
    Dialog* CreateDialog(DialogType type);
    /// Makes it and shows it.
    Dialog* StartDialog(DialogType type, float delay = kOpenDelay);
    /// The oldest of that type; null when none is open.
    [[nodiscard]] Dialog* GetDialogByType(DialogType type) const;

    template <class T>
    T* CreateDialog(DialogType type) {
        return dynamic_cast<T*>(CreateDialog(type));
    }
    template <class T>
    T* StartDialog(DialogType type, float delay = kOpenDelay) {
        return dynamic_cast<T*>(StartDialog(type, delay));
    }
    template <class T>
    [[nodiscard]] T* GetDialogByType(DialogType type) const {
        return dynamic_cast<T*>(GetDialogByType(type));
    }

    /// Oldest first, the tutorial's and the deactivated ones too.
    [[nodiscard]] std::vector<Dialog*> ActiveDialogs() const;
    [[nodiscard]] int CountDialogs() const;
    /// Leaves out those marked `SkipElseActive`.
    [[nodiscard]] bool IsHaveActiveDialog() const;
    /// One of those, that has not begun to close.
    [[nodiscard]] bool IsHaveStayingDialog() const;
    /// Any listed dialog that is not switched off, the tutorial's included.
    [[nodiscard]] bool IsHaveDialogInView() const;
    [[nodiscard]] std::vector<Ref<Dialog>> GetDialogsDidntFinishShow() const;
    /// The sorting order for a new dialog.
    [[nodiscard]] int GetMaxDialogOrder() const;

    /// Switches the dimming on or off. Asking for it while it is fully shown does nothing, and doesn't call back.
    void SetFadeActive(bool isActive, const FadeOptions& options = {});
    /// Ends a closed dialog's life. `omRemoveComplete` runs only when it was the last one.
    void RemoveDialog(Dialog& dlg, Callback<> omRemoveComplete = {}, bool needFadeImmediate = false);

    void StartInfoDialog(int txtId);

    // --- Tutorials ---

    /// First clears away what of the menu the tutorial's first step doesn't want.
    void StartTutorialDialog(const TutorialInfo& info);
    void StartTutorialDialogAfterBuild(const std::vector<int>& txtIds, Callback<> onClose);

private:
    void Bind(Bindings& bindings) override;

    void CreateTutorialDialog(const TutorialInfo& info);
    void RequestFadeFor(const Dialog& dialog);
    void SetFade(bool isActive, bool immediate);

    std::string _dialogsPath;
    float _fadeMaxValue = 0.7f;
    std::vector<Ref<Dialog>> _activeDialogs;
    Tween _fadeTween;
    /// The pending request for the dimming.
    Tween _dlgFadeTweenDesc;
    /// That request, while it is the one made by the last dialog's leaving and nobody waits for it.
    Tween _fadeOutAfterLastDialog;
};

}  // namespace lake
