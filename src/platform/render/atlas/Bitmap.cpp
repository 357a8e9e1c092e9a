/*
 * Does the arithmetic on 8-bit pixels: to and from premultiplied alpha, to grey, and down to half
 * size. `HalveRows` needs just two rows at a time, so it serves a decoder that never holds the
 * whole picture as well as `Halved`.
 */
#include "platform/render/atlas/Bitmap.h"

#include <algorithm>
#include <bit>

namespace lake {
namespace {

/// Sums two channels at a time, each in its own half of a word.
Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Each channel gets 16 bits, and four times 255 plus 2 is 1022, so no sum spills into its
    // neighbour. The added 2 rounds to nearest: 1, 2, 2 and 2 make 7, then 9, and a quarter of
    // that is 2.
    constexpr std::uint32_t kEveryOther = 0x00ff00ff;
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto meanOf = [=](unsigned shift) {
        const auto channels = [=](Pixel pixel) { return (std::bit_cast<std::uint32_t>(pixel) >> shift) & kEveryOther; };
        return (((channels(a) + channels(b) + channels(c) + channels(d) + kRounding) >> 2U) & kEveryOther) << shift;
    };
    return std::bit_cast<Pixel>(meanOf(0) | meanOf(8));
}

}  // namespace

void Premultiply(std::span<Pixel> straight) {
    for (Pixel& pixel : straight) {
        if (pixel.a == 255) continue;
        const auto scale = [&](unsigned channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = pixel.a == 0 ? Pixel{} : Pixel{scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

Pixel Unpremultiplied(Pixel premultiplied) {
    if (premultiplied.a == 0) return {};
    const auto scale = [&](int channel) {
        // Premultiplying has dropped fractions, so 200 at alpha 128 is stored as 100 and comes
        // back as 199. The cap is for a colour above its alpha.
        return static_cast<std::uint8_t>(std::min(255, channel * 255 / premultiplied.a));
    };
    return {scale(premultiplied.r), scale(premultiplied.g), scale(premultiplied.b), premultiplied.a};
}

void Bitmap::TurnGrey() {
    for (Pixel& pixel : pixels) {
        // The weights add up to 256, so white stays 255 and the grey never exceeds the alpha.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) HalveRows(Row(2 * y), Row(std::min(2 * y + 1, height - 1)), half.Row(y));
    return half;
}

void HalveRows(std::span<const Pixel> upper, std::span<const Pixel> lower, std::span<Pixel> half) {
    for (std::size_t x = 0; x < half.size(); ++x) {
        // In an odd width the last column is paired with itself. Both rows must be equally long,
        // and `half` half that, rounded up.
        const std::size_t right = std::min(2 * x + 1, upper.size() - 1);
        half[x] = Mean(upper[2 * x], upper[right], lower[2 * x], lower[right]);
    }
}

}  // namespace lake
