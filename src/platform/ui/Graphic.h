#pragma once

#include "platform/base/Math.h"
#include "platform/render/Drawable.h"

namespace lake {

/// A tinted look that fills its node's rectangle: an image or a text. It takes no taps.
class Graphic : public Drawable {
public:
    Color Tint;

    void SetAlpha(float alpha) { Tint.a = alpha; }
    /// The size that shows it whole and unscaled.
    [[nodiscard]] virtual Vec2 PreferredSize() const = 0;
};

}  // namespace lake
