#pragma once

#include <string_view>

#include "platform/base/Math.h"
#include "platform/render/Sorting.h"

namespace lake {

class Node;

/// The times are seconds; the last three count from the end of `delay`.
struct CoinsPopupMotion {
    SortingLayer layer = SortingLayer::CardLayer;
    float delay = 0;
    float rise = 0;
    float riseTime = 0;
    float fadeTime = 0;
    float fadeOutAt = 0;
};

/// Shows "+count" at a point of `parent`, where it fades in, rises, fades out and is gone.
void ShowCoinsPopup(std::string_view popupTemplate, Node& parent, Vec2 localPosition, int count,
                    const CoinsPopupMotion& motion);

}  // namespace lake
