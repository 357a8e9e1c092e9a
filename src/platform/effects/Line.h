#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/atlas/Sprite.h"

namespace lake {

/// A textured strip through points in the world; its sprite repeats along it.
class Line final : public Drawable {
public:
    std::vector<Vec2> Points;
    float Width = 10;
    Color StartColor;
    Color EndColor;
    /// Multiplies both colours.
    Color Tint;

    void Draw(Painter& painter) override;

private:
    void Bind(Bindings& bindings) override;

    SpriteRef _sprite;
};

}  // namespace lake
