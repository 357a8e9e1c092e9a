#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/render/GraphicsDevice.h"
#include "platform/text/Glyph.h"

namespace lake {

/// The pictures of the glyphs that are being drawn, packed on shelves in textures of the device.
class GlyphAtlas {
public:
    /// In pixels, outline included. Larger text is drawn magnified.
    static constexpr float kLargestSize = 256;

    struct Entry {
        /// Null for a glyph without ink.
        DeviceTexture* texture = nullptr;
        /// In pixels from the pen, y up.
        Rect area;
        Rect uv;
    };

    explicit GlyphAtlas(GraphicsDevice& device) : _device(device) {}

    /// The result lasts until `EndFrame`.
    const Entry& Find(Glyph glyph, const GlyphRaster& raster);
    /// Starts afresh once old glyphs have piled up.
    void EndFrame();

private:
    struct Shelf {
        DeviceTexture* page;
        int top;
        int height;
        int used = 0;
    };

    Entry Add(Glyph glyph, const GlyphRaster& raster);
    Shelf& ShelfFor(int width, int height);

    GraphicsDevice& _device;
    std::vector<std::unique_ptr<DeviceTexture>> _pages;
    std::vector<Shelf> _shelves;
    std::map<std::tuple<Glyph, long, long, long>, Entry> _entries;
    /// The pages that one frame is known to need by itself.
    std::size_t _pagesNeeded = 0;
};

}  // namespace lake
