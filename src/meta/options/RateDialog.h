#pragma once

#include <vector>

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;

/// Asks for one to five stars, and sends a player who gives four or five to the game's store page.
class RateDialog final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    /// The filled star on a button; asserts and gives null when it has none.
    [[nodiscard]] Node* StarOf(int index) const;
    void ChooseScore(int gameScore);
    void CompleteRating(int gameScore);

    Ref<Button> _closeButton;
    std::vector<Ref<Button>> _starButtons;
};

}  // namespace lake
