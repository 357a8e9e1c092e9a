#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace lake {

class Texture;

/// A picture: a part of a texture, which stays loaded for as long as one of its sprites is held.
struct Sprite {
    /// Its path under content/art/ without the ending, as in "cards/10_hearts".
    std::string name;
    /// In world units.
    Vec2 size{};
    /// The borders that a nine-slice image doesn't stretch, in world units.
    Insets slice;
    std::shared_ptr<Texture> texture;
    /// Its part of the texture, 0 to 1 from the top left.
    Rect uv;
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// All of a picture, in shares from its top left.
inline const Rect kWholeSprite{{0, 0}, {1, 1}};

/// Null, and reported, when there is no such sprite. The pixels are not needed until something draws it.
SpriteRef LoadSprite(std::string_view name);
[[nodiscard]] bool HasSprite(std::string_view name);
/// The names that start so, sorted.
std::vector<std::string> ListSprites(std::string_view prefix);
/// A sprite of a whole PNG or JPEG, one unit to a pixel; null when the bytes are no picture.
SpriteRef DecodeSprite(std::string_view bytes, bool keepAlpha);

}  // namespace lake
