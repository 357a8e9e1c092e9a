/*
 * Reads configuration values from a local JSON file and falls back to the copy in the store. The
 * constructor loads that copy, so values are there before the first fetch. Fetch only queues the
 * work; Poll reads the file and then reports where the values came from.
 */
#include "platform/desktop/services/FileRemoteConfig.h"

#include <fmt/format.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace lake {
namespace {

constexpr const char* kCacheKey = "remote_config";

}  // namespace

FileRemoteConfig::FileRemoteConfig(const std::string& folder, Store& store)
    : _path(folder + "/remote_config.json"), _store(store) {
    // Anything but an object is ignored, which leaves the values an empty object.
    Json cache = ParseJson(_store.Get(kCacheKey).value_or("")).root;
    _cached = cache.IsObject();
    if (_cached) _values = std::move(cache);
}

void FileRemoteConfig::Fetch(std::function<void(ConfigOrigin)> onFetched) {
    _fetches.Add([this, onFetched] {
        const ConfigOrigin origin = ReadValues();
        if (onFetched) onFetched(origin);
    });
}

ConfigOrigin FileRemoteConfig::ReadValues() {
    if (const std::optional<std::string> text = ReadFile(_path)) {
        JsonResult parsed = ParseJson(*text);
        if (parsed.root.IsObject()) {
            _values = std::move(parsed.root);
            _cached = true;
            _store.Set(kCacheKey, _values.ToText());
            return ConfigOrigin::Remote;
        }
        LogError(parsed ? _path + ":1: expected an object"
                        : fmt::format("{}:{}: {}", _path, parsed.line, parsed.error));
    }
    // Values from an earlier good read stay in use when the file is missing or bad.
    return _cached ? ConfigOrigin::Cached : ConfigOrigin::Default;
}

}  // namespace lake
