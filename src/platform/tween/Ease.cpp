/*
 * Shapes the progress of a tween and finds an ease by its name. Both functions rely on `Ease`
 * listing `Linear` first and then three forms for each family, in the order of `kFamilies` and
 * `kForms`.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace lake {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceOut(float t) {
    // Each arc is a parabola with its lowest point at `floor`. Neighbouring arcs meet at 1, as at
    // t = 2 / 2.75, where the second gives 0.25 + 0.75.
    const auto arc = [t](float middle, float floor) {
        const float offset = t - middle / 2.75f;
        return 7.5625f * offset * offset + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// A family's easing-in curve; its other two forms are mirror images. In the order of `Ease`.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr std::array<Family, 10> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Bounce", [](float t) { return 1 - BounceOut(1 - t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
}};

constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are set here because some curves miss them: Expo would give 2^-10 at 0. Between
    // them, Back and Elastic also leave the range from 0 to 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // `OutBack` is 20, so the index is 19: family 6, form 1.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies[index / kForms.size()].in;
    switch (index % kForms.size()) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

bool Parse(std::string_view text, Ease& out) {
    if (text == "Linear") {
        out = Ease::Linear;
        return true;
    }
    // `Linear` has the value 0, so the families count from 1.
    int index = 1;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            // "InOutSine" also starts with "In", but the remaining "OutSine" names no family, so
            // the search goes on to "InOut".
            if (text.starts_with(form) && text.substr(form.size()) == family.name) {
                out = static_cast<Ease>(index);
                return true;
            }
            ++index;
        }
    }
    // `out` is left as it was.
    return false;
}

}  // namespace lake
