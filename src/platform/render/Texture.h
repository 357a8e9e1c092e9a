#pragma once

#include <filesystem>

#include "platform/render/atlas/Bitmap.h"

namespace lake {

/// The resolution that looks best for a picture that is shown at that share of its size.
Resolution ResolutionAt(float scale);

/// Where the pixels of sprites come from. It never changes, so any thread may read it; what is on the graphics
/// device is the business of the renderer's `TextureCache`.
class Texture {
public:
    /// An atlas page, whose file is read whenever its pixels are asked for.
    Texture(std::filesystem::path file, int width, int height, float pixelsPerUnit);
    Texture(Bitmap bitmap, float pixelsPerUnit);

    /// Empty when the file is no picture.
    [[nodiscard]] Bitmap Read(Resolution resolution) const;
    /// The resolution that looks best on a screen with that many pixels to a world unit.
    [[nodiscard]] Resolution ResolutionFor(float screenPixelsPerUnit) const;

    /// Empty for a picture that was made in memory.
    [[nodiscard]] const std::filesystem::path& File() const { return _file; }
    /// At full resolution.
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }

private:
    std::filesystem::path _file;
    Bitmap _bitmap;
    int _width = 0;
    int _height = 0;
    float _pixelsPerUnit;
};

}  // namespace lake
