/*
 * Collects the ids of test devices from the remote configuration. The constructor reads the values
 * at hand first, so ids can be available before the network answers, then starts a fetch whose
 * callback logs where the values came from and reads them again. Both readings end up in the same
 * list.
 */
#include "core/services/RemoteController.h"

#include "core/util/Utility.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace lake {
namespace {

RemoteConfig& Config() {
    return *Engine::GetServices().remoteConfig;
}

void LogOrigin(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Remote:
            LogInfo("Remote Values changed");
            LogInfo(Config().Values().ToText());
            break;
        case ConfigOrigin::Cached:
            LogInfo("Cached values loaded");
            break;
        case ConfigOrigin::Default:
            LogInfo("Default values will be returned");
            break;
    }
}

}  // namespace

RemoteController::RemoteController() {
    ReadUserIds();
    Config().Fetch(Callback<ConfigOrigin>(*this, [this](ConfigOrigin origin) {
        LogOrigin(origin);
        ReadUserIds();
    }));
}

std::vector<std::string> RemoteController::ParseUserIds(std::string_view value) {
    std::vector<std::string> ids;
    for (const std::string& entry : Utility::Split(value, '|')) {
        const std::vector<std::string> labelAndId = Utility::Split(entry, '_');
        // An entry without exactly two parts is skipped: "a_1|b|c_2_3" gives only "1".
        if (labelAndId.size() == 2) ids.push_back(labelAndId[1]);
    }
    return ids;
}

void RemoteController::ReadUserIds() {
    const std::vector<std::string> ids = ParseUserIds(Config().Values()["test_users_ids"].AsString());
    // Appends to the list, so ids from the first reading stay after the fetch, and an id found
    // both times is listed twice.
    _userIdsForCheatMode.insert(_userIdsForCheatMode.end(), ids.begin(), ids.end());
}

}  // namespace lake
