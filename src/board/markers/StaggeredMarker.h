#pragma once

#include "board/markers/CardMarker.h"

namespace lake {

/// A marker that shows only on an uncovered card: in its turn after the deal, or when its card has turned face up.
class StaggeredMarker : public CardMarker {
public:
    void DelayPreShowComplete() override;
    void OnAllCardStartFlyCompleted() override;
    void ParentCardOpeningCompleted() override;
    void ParentCardClosed() override { DisableMarker(); }
    void ParentCardFlewIntoTheDeck() override;

protected:
    /// Now, and not again when its turn comes.
    void Show();
    virtual void EnableMarker() = 0;
    virtual void DisableMarker() = 0;
};

}  // namespace lake
