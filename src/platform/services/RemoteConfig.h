#pragma once

#include <functional>

#include "platform/base/Json.h"

namespace lake {

enum class ConfigOrigin { Default, Cached, Remote };

/// Settings that can change without a new build.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Always an object: what the last good fetch brought, in this run or an earlier one.
    virtual const Json& Values() const = 0;

    /// `onFetched` runs from a later `Poll`, and hears where `Values` now come from.
    virtual void Fetch(std::function<void(ConfigOrigin)> onFetched) = 0;

    virtual void Poll() = 0;
};

}  // namespace lake
