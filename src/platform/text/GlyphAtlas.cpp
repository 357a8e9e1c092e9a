/*
 * Rasterizes a glyph the first time it is asked for and packs the picture into shared texture
 * pages. `Find` answers from the map or has `Add` make the entry, and `Add` gets its space from
 * `ShelfFor`. Entries and shelves hold raw pointers to the pages, so `EndFrame` drops all three
 * together.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Fonts.h"

namespace lake {
namespace {

constexpr int kPageSide = 1024;
constexpr int kShelfStep = 8;
constexpr std::size_t kSparePages = 1;
/// Sizes and outlines are kept to this many steps a pixel, so that near sizes share their pictures.
constexpr float kStepsPerPixel = 8;

long InSteps(float pixels) {
    return std::lrint(pixels * kStepsPerPixel);
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(Glyph glyph, const GlyphRaster& raster) {
    // A font size of 20.3 becomes 162 steps and is drawn at 20.25.
    const long size = InSteps(raster.fontSize);
    const long outline = InSteps(raster.outlineWidth);
    const auto [found, isNew] = _entries.try_emplace({glyph, size, outline, InSteps(raster.shift)});
    // A glyph without ink keeps its empty entry, so it is not rasterized again.
    if (isNew)
        found->second = Add(glyph, {static_cast<float>(size) / kStepsPerPixel,
                                    static_cast<float>(outline) / kStepsPerPixel, raster.shift});
    return found->second;
}

void GlyphAtlas::EndFrame() {
    // The first frame that has pages after a fresh start sets the measure. With 2 needed, 3 are
    // kept and a 4th clears everything.
    if (_pagesNeeded == 0) _pagesNeeded = _pages.size();
    if (_pages.size() <= _pagesNeeded + kSparePages) return;
    _entries.clear();
    _shelves.clear();
    _pages.clear();
    _pagesNeeded = 0;
}

GlyphAtlas::Entry GlyphAtlas::Add(Glyph glyph, const GlyphRaster& raster) {
    const auto [bitmap, left, bottom] = Fonts::Get().Rasterize(glyph, raster);
    if (bitmap.IsEmpty() || std::max(bitmap.width, bitmap.height) > kPageSide) return {};

    Shelf& shelf = ShelfFor(bitmap.width, bitmap.height);
    shelf.page->Write(bitmap, shelf.used, shelf.top);
    const Vec2 place(shelf.used, shelf.top);
    shelf.used += bitmap.width;

    // The quad ends in the middle of the clear border, so filtering never reaches a neighbour.
    const Vec2 corner(left, bottom);
    const Vec2 size(bitmap.width, bitmap.height);
    return {.texture = shelf.page,
            .area = {corner + 0.5f, corner + size - 0.5f},
            .uv = {(place + 0.5f) / Vec2(kPageSide), (place + size - 0.5f) / Vec2(kPageSide)}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    // A height of 21 takes a shelf of 24, which it shares with heights from 17 up.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto roomy = std::ranges::find_if(
        _shelves, [&](const Shelf& shelf) { return shelf.height == shelfHeight && shelf.used + width <= kPageSide; });
    if (roomy != _shelves.end()) return *roomy;

    // Shelves are stacked in order, so the last one tells where the free room of the last page
    // begins. Without shelves, the top is set so that a page must be added.
    int top = _shelves.empty() ? kPageSide : _shelves.back().top + _shelves.back().height;
    if (top + shelfHeight > kPageSide) {
        _pages.push_back(_device.CreateTexture(kPageSide, kPageSide));
        top = 0;
    }
    // The reference holds only until the next shelf is added, since the vector may move.
    return _shelves.emplace_back(Shelf{_pages.back().get(), top, shelfHeight});
}

}  // namespace lake
