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

/// What every graphics device can hold.
inline constexpr int kLargestPictureSide = 4096;

void Premultiply(std::span<Pixel> straight);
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
    [[nodiscard]] std::span<Pixel> Row(int y) { return {&At(0, y), static_cast<std::size_t>(width)}; }
    [[nodiscard]] std::span<const Pixel> Row(int y) const { return {&At(0, y), static_cast<std::size_t>(width)}; }

    void TurnGrey();
    [[nodiscard]] Bitmap Halved() const;
};

/// At half resolution each pixel is the mean of four, and odd sides round up.
enum class Resolution { Full, Half };

void HalveRows(std::span<const Pixel> upper, std::span<const Pixel> lower, std::span<Pixel> half);

/// The pixels of a PNG or a JPEG from anywhere; empty when the bytes are neither. Each operating system's layer has
/// its own.
Bitmap DecodePicture(std::string_view bytes);

}  // namespace lake
