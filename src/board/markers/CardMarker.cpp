/*
 * Runs the countdown after which a marker appears, and gives the template path for each kind of
 * special card. Delays may be added while the cards are still being dealt, but time runs only
 * after `OnAllCardStartFlyCompleted`.
 */
#include "board/markers/CardMarker.h"

#include "core/util/Utility.h"
#include "platform/scene/Time.h"

namespace lake {

void CardMarker::AddDelayPreShow(float delta) {
    // Repeated calls with 0.5 give 0.5, then 1.0, and then change nothing.
    if (_delayPreShow > delta) return;
    _delayPreShow += delta;
    NeedUpdateDelayPreShow = true;
}

void CardMarker::OnFrame() {
    if (!NeedUpdateDelayPreShow || !_allCardStartFlyCompleted) return;
    _delayPreShow -= Time::Delta();
    if (_delayPreShow > 0) return;
    // Cleared before the call, so the hook runs once and may itself start a new countdown.
    NeedUpdateDelayPreShow = false;
    DelayPreShowComplete();
}

// Creates nothing itself; it only returns the path.
std::string_view CardMarkerHelper::CreateCardMarker(CardTypes type) {
    const std::string_view path = GetPathToMarker(type);
    Utility::myassert(!path.empty());
    return path;
}

std::string_view CardMarkerHelper::GetPathToMarker(CardTypes type) {
    switch (type) {
        case CardTypes::Up:
        case CardTypes::Down:
            return "Prefabs/CardLockers/Markers/UpDown/UpDownMarker";
        case CardTypes::Adding:
            return "Prefabs/CardLockers/Markers/Adding/AddingMarker";
        case CardTypes::Lock:
            return "Prefabs/CardLockers/Markers/LockAndKey/LockMarker";
        case CardTypes::Key:
            return "Prefabs/CardLockers/Markers/LockAndKey/KeyMarker";
        case CardTypes::Rope:
            return "Prefabs/CardLockers/Markers/Rope/RopeMarker";
        case CardTypes::OpenClose:
            return "Prefabs/CardLockers/Markers/OpenClose/OpenClose";
        case CardTypes::Victim:
            return "Prefabs/CardLockers/Markers/Victim/Victim";
        case CardTypes::Combination:
            return "Prefabs/CardLockers/Markers/Combination/Combination";
        case CardTypes::Bomb:
            return "Prefabs/CardLockers/Markers/Bomb/Bomb";
        default:
            // `CheckNeedCreateMarker` relies on this empty path, so a new kind with a marker needs
            // a case above.
            return {};
    }
}

}  // namespace lake
