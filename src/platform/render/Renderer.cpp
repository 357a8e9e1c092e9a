#include "platform/render/Renderer.h"

#include <algorithm>
#include <vector>

#include "platform/render/Batcher.h"
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"
#include "platform/render/atlas/SpriteLibrary.h"
#include "platform/render/atlas/TextureCache.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/layout/WidgetWalk.h"

namespace lake {
namespace {

struct DrawItem {
    Sorting sorting;
    Drawable* drawable;
    Rect clip;
    float alpha;
};

std::vector<DrawItem> BackToFront(Node& top) {
    std::vector<DrawItem> items;
    WalkWidgets(top, [&](Node& node, const WidgetState& state) {
        if (state.alpha <= 0) return false;
        for (const auto& component : node.Components()) {
            auto* drawable = component->IsEnabled() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
            if (drawable)
                items.push_back({drawable->OwnSorting.value_or(state.sorting), drawable, state.clip, state.alpha});
        }
        return true;
    });
    std::ranges::stable_sort(items, {}, &DrawItem::sorting);
    return items;
}

}  // namespace

struct Renderer::Tools {
    explicit Tools(GraphicsDevice& device) : textures(device), glyphs(device) {}

    TextureCache textures;
    GlyphAtlas glyphs;
    Batcher batcher;
};

Renderer::Renderer(GraphicsDevice& device) : _device(device), _tools(std::make_unique<Tools>(device)) {
    FollowDeviceSize();
    // What was loaded before there was a renderer starts to decode now rather than at its first drawing.
    if (SpriteLibrary::Exists()) {
        for (const auto& page : SpriteLibrary::Get().LoadedPages()) _tools->textures.Prepare(page);
    }
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    Paint(World::Get().Root());
    _device.BeginFrame();
    _drawCalls = _tools->batcher.Flush(_device);
    _tools->textures.EndFrame();
    _tools->glyphs.EndFrame();
}

Bitmap Renderer::Capture(Node& top) {
    Paint(top);
    _device.BeginCapture();
    _tools->batcher.Flush(_device);
    return _device.EndCapture();
}

void Renderer::Prepare(const std::shared_ptr<Texture>& texture) {
    _tools->textures.Prepare(texture);
}

void Renderer::Paint(Node& top) {
    FollowDeviceSize();
    Painter painter(_tools->textures, _tools->glyphs, _tools->batcher, _device.PixelSize());
    for (const DrawItem& item : BackToFront(top)) {
        painter.Begin(item.drawable->GetNode().ToWorld(), item.clip, item.alpha);
        item.drawable->Draw(painter);
    }
}

void Renderer::FollowDeviceSize() {
    _tools->textures.SetPixelsPerUnit(_device.PixelSize().x / Screen::Size().x);
}

}  // namespace lake
