#pragma once

#include "board/markers/ties/SacrificeMarker.h"

namespace lake {

/// The ice round a frozen card.
class VictimMarker final : public SacrificeMarker {
private:
    void DisableMarker() override { SetHiddenState("hided"); }
};

}  // namespace lake
