#include "board/markers/StaggeredMarker.h"

#include "board/cards/Card.h"

namespace lake {

void StaggeredMarker::Show() {
    NeedUpdateDelayPreShow = false;
    EnableMarker();
}

void StaggeredMarker::DelayPreShowComplete() {
    if (ParentCard->UpperCard) Show();
}

void StaggeredMarker::OnAllCardStartFlyCompleted() {
    CardMarker::OnAllCardStartFlyCompleted();
    if (_delayPreShow <= 0) DelayPreShowComplete();
}

void StaggeredMarker::ParentCardOpeningCompleted() {
    if (AllCardStartFlyCompleted()) Show();
}

void StaggeredMarker::ParentCardFlewIntoTheDeck() {
    // A quick player can play the card before its marker's turn, which must not come on the open pile.
    NeedUpdateDelayPreShow = false;
    DisableMarker();
}

}  // namespace lake
