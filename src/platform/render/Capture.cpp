/*
 * Draws a node tree into a sprite, and has the sprite and sound libraries drop what is unused.
 */
#include "platform/render/Capture.h"

#include "platform/audio/AudioLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/atlas/SpriteLibrary.h"
#include "platform/scene/Screen.h"

namespace lake {

SpriteRef CaptureSprite(Node& top) {
    // Without a renderer or a picture the sprite still has its size, but no texture.
    auto sprite = std::make_shared<Sprite>(Sprite{.size = Screen::Size(), .uv = kWholeSprite});
    if (Renderer::Exists()) {
        Bitmap picture = Renderer::Get().Capture(top);
        // Must be read before the picture is moved away.
        const float pixelsPerUnit = static_cast<float>(picture.width) / sprite->size.x;
        if (!picture.IsEmpty()) sprite->texture = std::make_shared<Texture>(std::move(picture), pixelsPerUnit);
    }
    return sprite;
}

void ReleaseUnusedResources() {
    SpriteLibrary::Get().ReleaseUnused();
    AudioLibrary::Get().ReleaseUnused();
}

}  // namespace lake
