#pragma once

#include "board/markers/SacrificeMarker.h"

namespace lake {

/// The ice round a frozen card.
class VictimMarker final : public SacrificeMarker {
public:
    void ParentCardFlewIntoTheDeck() override { DisableMarker(); }

private:
    void EnableMarker() override {
        NeedUpdateDelayPreShow = false;
        SetLockState();
    }
    void DisableMarker() override { SetHiddenState("hided"); }
};

}  // namespace lake
