/*
 * Enters component classes in the registry that the caller passes in, each under a string key that
 * matches its class name.
 */
#include "board/markers/MarkersComponents.h"

#include "board/boosters/MagnetBooster.h"
#include "board/combo/ComboStepDot.h"
#include "board/combo/ComboView.h"
#include "board/markers/AddingMarker.h"
#include "board/markers/BombMarker.h"
#include "board/markers/CombinationMarker.h"
#include "board/markers/OpenCloseMarker.h"
#include "board/markers/UpDownMarker.h"
#include "board/markers/ties/LockAndKeyMarker.h"
#include "board/markers/ties/RopeBridge.h"
#include "board/markers/ties/RopeMarker.h"
#include "board/markers/ties/VictimMarker.h"
#include "platform/scene/Templates.h"

namespace lake {

// The compiler doesn't check the keys against the types: a misspelt key still builds, and renaming
// a class leaves its key as it was. A new component of this group needs both its include and its
// own line here, since nothing in this function finds classes by itself.
void RegisterMarkersComponents(ComponentRegistry& registry) {
    registry.Add<MagnetBooster>("MagnetBooster");
    registry.Add<ComboStepDot>("ComboStepDot");
    registry.Add<ComboView>("ComboView");
    registry.Add<AddingMarker>("AddingMarker");
    registry.Add<BombMarker>("BombMarker");
    registry.Add<CombinationMarker>("CombinationMarker");
    registry.Add<LockAndKeyMarker>("LockAndKeyMarker");
    registry.Add<OpenCloseMarker>("OpenCloseMarker");
    registry.Add<RopeBridge>("RopeBridge");
    registry.Add<RopeMarker>("RopeMarker");
    registry.Add<UpDownMarker>("UpDownMarker");
    registry.Add<VictimMarker>("VictimMarker");
}

}  // namespace lake
