#include "board/markers/StaggeredMarker.h"

#include "board/cards/Card.h"

namespace lake {

void StaggeredMarker::DelayPreShowComplete() {
    if (ParentCard->UpperCard) EnableMarker();
}

void StaggeredMarker::OnAllCardStartFlyCompleted() {
    CardMarker::OnAllCardStartFlyCompleted();
    if (_delayPreShow <= 0) DelayPreShowComplete();
}

void StaggeredMarker::ParentCardOpeningCompleted() {
    if (AllCardStartFlyCompleted()) EnableMarker();
}

}  // namespace lake
