#pragma once

#include "platform/render/atlas/Sprite.h"
#include "platform/ui/Graphic.h"

namespace lake {

/// The side from which a partly filled image shows.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

/// A sprite over its node's rectangle, nine-sliced when the sprite has borders. Without a sprite it draws nothing,
/// unless it is `Solid`.
class Image final : public Graphic {
public:
    /// A plain rectangle of its tint.
    bool Solid = false;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool KeepAspect = false;
    /// Fills the rectangle and crops the sprite instead of stretching it.
    bool Cover = false;
    bool Grey = false;
    bool Additive = false;
    float FillAmount = 1;
    FillFrom FillOrigin = FillFrom::Left;

    [[nodiscard]] const SpriteRef& GetSprite() const { return _sprite; }
    /// Also starts to get its pixels ready, in case they were dropped while nothing drew them.
    void SetSprite(SpriteRef sprite);
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    [[nodiscard]] Vec2 PreferredSize() const override;
    void Draw(Painter& painter) override;

private:
    void Bind(Bindings& bindings) override;

    SpriteRef _sprite;
};

}  // namespace lake
