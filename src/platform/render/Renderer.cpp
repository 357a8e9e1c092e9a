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

/// The first item that shows. What lies under an opaque picture of the whole screen doesn't, such as a scene that loads
/// behind a splash. Only what fills the screen is asked, so that the search costs little.
std::size_t FirstShown(const std::vector<DrawItem>& items, Painter& painter) {
    for (std::size_t item = items.size(); item-- > 0;) {
        const auto& [sorting, drawable, clip, alpha] = items[item];
        if (alpha < 1) continue;
        Node& node = drawable->GetNode();
        painter.Begin(node.ToWorld(), clip, alpha);
        if (!painter.FillsScreen(node.LocalRect())) continue;
        painter.SetMode(Painter::Mode::FindCover);
        drawable->Draw(painter);
        if (painter.FoundCover()) return item;
    }
    return 0;
}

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
    // Opening the device first lets the pages of the first frame go on decoding meanwhile.
    _device.Open();
    _leftOutUnderCover = Paint(World::Get().Root());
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

bool Renderer::Paint(Node& top) {
    FollowDeviceSize();
    Painter painter(_tools->textures, _tools->glyphs, _tools->batcher, _device.PixelSize());
    const std::vector<DrawItem> items = BackToFront(top);
    // What is hidden now will probably show soon, as the cover fades, so its pictures are got ready ahead of the rest.
    const std::size_t firstShown = FirstShown(items, painter);
    for (std::size_t item = 0; item < items.size(); ++item) {
        painter.SetMode(item < firstShown ? Painter::Mode::Foresee : Painter::Mode::Draw);
        painter.Begin(items[item].drawable->GetNode().ToWorld(), items[item].clip, items[item].alpha);
        items[item].drawable->Draw(painter);
    }
    return firstShown > 0;
}

void Renderer::FollowDeviceSize() {
    _tools->textures.SetPixelsPerUnit(_device.PixelSize().x / Screen::Size().x);
}

}  // namespace lake
