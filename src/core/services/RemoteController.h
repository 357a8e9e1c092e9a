#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"

namespace lake {

/// Reads the test devices from the remote configuration: at once from its cache, and again after each fetch.
class RemoteController final : public Object {
public:
    RemoteController();

    /// The ids of the devices that may open the developer panel.
    [[nodiscard]] const std::vector<std::string>& UserIdsForCheatMode() const { return _userIdsForCheatMode; }

    /// The ids in "label_id|label_id|...".
    static std::vector<std::string> ParseUserIds(std::string_view value);

private:
    void ReadUserIds();

    std::vector<std::string> _userIdsForCheatMode;
};

}  // namespace lake
