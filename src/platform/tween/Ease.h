#pragma once

#include <string_view>

namespace lake {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
    InCirc, OutCirc, InOutCirc,
};
// clang-format on

/// Maps a share of the time to a share of the way; 0 and 1 stay exactly 0 and 1.
float Eased(Ease ease, float t);
/// By its name here, as in "OutBack".
bool Parse(std::string_view text, Ease& out);

}  // namespace lake
