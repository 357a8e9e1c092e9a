#include "platform/desktop/Sdl.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>

#include <SDL_image.h>

namespace lake {
namespace {

/// What every graphics device can hold.
constexpr int kLargestPictureSide = 4096;

/// Rows of four-byte pixels have no padding.
std::span<Pixel> PixelsOf(SDL_Surface& surface) {
    return {static_cast<Pixel*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

SdlPtr<SDL_Surface> LoadSurface(std::string_view bytes) {
    // The decoders count their users without a lock, so they are started once, before any thread needs them.
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SdlPtr<SDL_Surface> surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                                : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                    : nullptr);
    SDL_RWclose(stream);
    return surface;
}

}  // namespace

SdlVideo::SdlVideo(Output output) {
    const bool isOffscreen = output == Output::Offscreen;
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL would fall back to a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    throw std::runtime_error(
        std::string(isOffscreen ? "Can't draw off screen" : "There is no display to open a window on") + " (" +
        SDL_GetError() + ").");
}

SdlVideo::~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlPtr<SDL_Surface> ToSurface(const Bitmap& bitmap) {
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) std::ranges::transform(bitmap.pixels, PixelsOf(*surface).begin(), Unpremultiplied);
    return surface;
}

Bitmap DecodePicture(std::string_view bytes, Resolution resolution) {
    SdlPtr<SDL_Surface> surface = LoadSurface(bytes);
    if (!surface || std::max(surface->w, surface->h) > kLargestPictureSide) return {};
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return {};
    }
    for (Pixel& pixel : PixelsOf(*surface)) {
        if (pixel.a != 255) pixel = pixel.a == 0 ? Pixel{} : Premultiplied(pixel);
    }
    return CopyPixels(PixelsOf(*surface), surface->w, resolution);
}

}  // namespace lake
