/*
 * Converts pixels to and from premultiplied alpha, greys them, and copies them at full or half
 * size, where Mean blends each block of four.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <bit>

namespace lake {
namespace {

/// Sums two channels at a time, each in its own half of a word.
Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr std::uint32_t kEveryOther = 0x00ff00ff;
    // Adds 2 to each sum, so that dividing by 4 rounds to nearest. A sum reaches at most 4 * 255 +
    // 2 = 1022 and can't carry into the other half.
    constexpr std::uint32_t kRounding = 0x00020002;
    std::uint32_t even = kRounding;
    std::uint32_t odd = kRounding;
    for (const Pixel pixel : {a, b, c, d}) {
        const auto word = std::bit_cast<std::uint32_t>(pixel);
        even += word & kEveryOther;
        odd += (word >> 8U) & kEveryOther;
    }
    // The shift pushes two bits of the upper half into the lower one, and the mask clears them.
    return std::bit_cast<Pixel>(((even >> 2U) & kEveryOther) | (((odd >> 2U) & kEveryOther) << 8U));
}

}  // namespace

Pixel Premultiplied(Pixel straight) {
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * straight.a + 127) / 255); };
    return {scale(straight.r), scale(straight.g), scale(straight.b), straight.a};
}

Pixel Unpremultiplied(Pixel premultiplied) {
    if (premultiplied.a == 0) return {};
    const auto scale = [&](int channel) {
        // Rounds down, so that 100 at alpha 128 comes back as 199 and not 200. The limit holds
        // channels that exceed their alpha.
        return static_cast<std::uint8_t>(std::min(255, channel * 255 / premultiplied.a));
    };
    return {scale(premultiplied.r), scale(premultiplied.g), scale(premultiplied.b), premultiplied.a};
}

void Bitmap::TurnGrey() {
    for (Pixel& pixel : pixels) {
        // The weights add up to 256, so white stays 255.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    }
}

Bitmap CopyPixels(std::span<const Pixel> pixels, int width, Resolution resolution) {
    if (pixels.empty()) return {};
    // The width must not be 0 here.
    const int height = static_cast<int>(pixels.size()) / width;
    if (resolution == Resolution::Full) {
        Bitmap copy(width, height);
        std::ranges::copy(pixels, copy.pixels.begin());
        return copy;
    }

    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &pixels[static_cast<std::size_t>(2 * y) * width];
        // At an odd height the last row is paired with itself, as the last column is at an odd
        // width.
        const Pixel* lower = 2 * y + 1 < height ? upper + width : upper;
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            half.At(x, y) = Mean(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

}  // namespace lake
