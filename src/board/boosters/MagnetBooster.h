#pragma once

#include "platform/scene/Component.h"

namespace lake {

/// Lets the magnet's clip say when the cards are pulled off the board.
class MagnetBooster final : public Component {
public:
    static void StartMagnetAction();

private:
    void Bind(Bindings& bindings) override;
};

}  // namespace lake
