#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lake {

/// Texts by key, kept from one run to the next.
class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<std::string> Get(std::string_view key) = 0;

    /// The value is on disk when this returns. A failure is logged, and leaves the earlier value whole.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
};

}  // namespace lake
