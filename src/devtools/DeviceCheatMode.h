#pragma once

#include <string>

/// The gate of the tester panel.
namespace lake::DeviceCheatMode {

/// The remote configuration lists this device as a test device.
bool IsAvailableCheatMode();
std::string GetDeviceId();

}  // namespace lake::DeviceCheatMode
