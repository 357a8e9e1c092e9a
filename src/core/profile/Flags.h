#pragma once

#include <string>
#include <string_view>

namespace lake {

/// The value of a one-time fact.
inline constexpr std::string_view kFlagTrue = "True";

/// One named fact of the profile.
struct Flags {
    std::string flagName;
    std::string flagVal;
};

}  // namespace lake
