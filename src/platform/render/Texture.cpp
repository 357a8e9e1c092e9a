/*
 * Gives a picture's pixels at full or half resolution, from a PNG that is read anew on each call
 * or from a bitmap in memory, and chooses between the two by how large the picture appears on
 * screen.
 */
#include "platform/render/Texture.h"

#include "platform/render/atlas/AtlasPage.h"

namespace lake {
namespace {

/// Shown smaller than this, a picture shimmers more at full resolution than it blurs at half.
constexpr float kHalfResolutionBelow = 0.6f;

}  // namespace

Resolution ResolutionAt(float scale) {
    return scale < kHalfResolutionBelow ? Resolution::Half : Resolution::Full;
}

Texture::Texture(std::filesystem::path file, int width, int height, float pixelsPerUnit)
    : _file(std::move(file)), _width(width), _height(height), _pixelsPerUnit(pixelsPerUnit) {}

// The sizes come from `_bitmap`, as the parameter has been moved from; `_bitmap` must stay
// declared before them.
Texture::Texture(Bitmap bitmap, float pixelsPerUnit)
    : _bitmap(std::move(bitmap)), _width(_bitmap.width), _height(_bitmap.height), _pixelsPerUnit(pixelsPerUnit) {}

Bitmap Texture::Read(Resolution resolution) const {
    if (!_file.empty()) return ReadAtlasPage(_file, resolution);
    return resolution == Resolution::Half ? _bitmap.Halved() : _bitmap;
}

Resolution Texture::ResolutionFor(float screenPixelsPerUnit) const {
    // With 100 pixels per unit of its own, a picture is halved on a screen that has 50, but not on
    // one that has 70.
    return ResolutionAt(screenPixelsPerUnit / _pixelsPerUnit);
}

}  // namespace lake
