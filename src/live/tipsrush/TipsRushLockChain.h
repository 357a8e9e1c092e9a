#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;

/// Says, over the ladder, why a reward is still locked.
class TipsRushLockChain final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void Close();

    Ref<Button> _buttonClose;
    Ref<Dialog> _tipsRushDialog;
};

}  // namespace lake
