/*
 * Decides whether the tester panel is available by looking up this device's id in the remotely
 * configured list.
 */
#include "devtools/DeviceCheatMode.h"

#include "core/Game.h"
#include "core/services/RemoteController.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace lake::DeviceCheatMode {

bool IsAvailableCheatMode() {
    return Utility::Contains(Main().GetRemoteController().UserIdsForCheatMode(), GetDeviceId());
}

std::string GetDeviceId() {
    return Engine::GetServices().device.id;
}

}  // namespace lake::DeviceCheatMode
