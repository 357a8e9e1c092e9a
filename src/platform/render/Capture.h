#pragma once

#include "platform/render/atlas/Sprite.h"

namespace lake {

class Node;

/// Draws `top` and what lies under it, as it stands now, into a new picture of the screen's size.
SpriteRef CaptureSprite(Node& top);

/// Frees the textures and sounds that nothing holds any more. Until then they stay loaded, to be found again.
void ReleaseUnusedResources();

}  // namespace lake
