#pragma once

#include <string>

#include "platform/services/CallQueue.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Store.h"

namespace lake {

/// Fetches from "remote_config.json" in the data folder, and keeps the last good one in the store.
class FileRemoteConfig final : public RemoteConfig {
public:
    FileRemoteConfig(const std::string& folder, Store& store);

    const Json& Values() const override { return _values; }
    void Fetch(std::function<void(ConfigOrigin)> onFetched) override;
    void Poll() override { _fetches.Run(); }

private:
    ConfigOrigin ReadValues();

    std::string _path;
    Store& _store;
    Json _values = Json::Object();
    bool _cached = false;
    CallQueue _fetches;
};

}  // namespace lake
