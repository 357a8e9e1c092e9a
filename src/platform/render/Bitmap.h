#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

Pixel Premultiplied(Pixel straight);
Pixel Unpremultiplied(Pixel premultiplied);

/// Premultiplied pixels in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    [[nodiscard]] bool IsEmpty() const { return pixels.empty(); }
    [[nodiscard]] Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    void TurnGrey();
};

enum class Resolution { Full, Half };

/// A copy of rows of that width. At half resolution each pixel is the mean of four, and odd sides round up.
Bitmap CopyPixels(std::span<const Pixel> pixels, int width, Resolution resolution);

/// The pixels of a PNG or a JPEG; empty when the bytes are neither. Any thread may call it. Each operating system's
/// layer has its own.
Bitmap DecodePicture(std::string_view bytes, Resolution resolution = Resolution::Full);

}  // namespace lake
