#pragma once

#include <vector>

#include "core/dialogs/Dialog.h"

namespace lake {

class Button;

/// Shows the maker's other games; each button opens a store page, and the dialog stays.
class MoreGames final : public Dialog {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    Ref<Button> _clodeButton;
    std::vector<Ref<Button>> _gameButtons;
};

}  // namespace lake
