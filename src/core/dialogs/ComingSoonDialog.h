#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;

/// Says that there is no further location yet, and invites the player to gather stars for it.
class ComingSoonDialog final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void Play();

    Ref<Button> _playButton;
    Ref<Button> _closeButton;
    Ref<Animator> _playToCollectedStars;
};

}  // namespace lake
