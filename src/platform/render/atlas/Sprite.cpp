/*
 * Hands out sprites by name through the shared `SpriteLibrary`, and makes nameless ones from
 * picture bytes, which the library never sees.
 */
#include "platform/render/atlas/Sprite.h"

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/render/Texture.h"
#include "platform/render/atlas/SpriteLibrary.h"

namespace lake {

SpriteRef LoadSprite(std::string_view name) {
    SpriteRef sprite = SpriteLibrary::Get().Load(name);
    if (!sprite) ReportMissing(fmt::format("sprite \"{}\"", name));
    return sprite;
}

bool HasSprite(std::string_view name) {
    return SpriteLibrary::Get().Has(name);
}

std::vector<std::string> ListSprites(std::string_view prefix) {
    return SpriteLibrary::Get().List(prefix);
}

SpriteRef DecodeSprite(std::string_view bytes, bool keepAlpha) {
    Bitmap bitmap = DecodePicture(bytes);
    if (bitmap.IsEmpty()) return nullptr;
    // Each pixel is converted while its own alpha is still there; setting 255 first would lose the
    // value to divide by.
    if (!keepAlpha) {
        for (Pixel& pixel : bitmap.pixels) {
            pixel = Unpremultiplied(pixel);
            pixel.a = 255;
        }
    }
    // Read now, because the bitmap is moved into the texture below.
    const Vec2 size(bitmap.width, bitmap.height);
    return std::make_shared<Sprite>(
        Sprite{.size = size, .texture = std::make_shared<Texture>(std::move(bitmap), 1.0f), .uv = kWholeSprite});
}

}  // namespace lake
