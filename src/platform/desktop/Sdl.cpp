#include "platform/desktop/Sdl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <SDL_image.h>
#include <malloc.h>

namespace lake {
namespace {

/// Rows of four-byte pixels have no padding.
std::span<Pixel> PixelsOf(SDL_Surface& surface) {
    return {static_cast<Pixel*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

SdlPtr<SDL_Surface> LoadSurface(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SdlPtr<SDL_Surface> surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                                : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                                    : nullptr);
    SDL_RWclose(stream);
    return surface;
}

/// A decoded atlas page takes megabytes and lives for a moment. Left to itself the allocator raises the size that it
/// maps apart each time such a block is freed, so that later pages land in the heap, which keeps their memory after
/// they are gone. A fixed size gives each one back as it goes.
void KeepPicturesApartFromTheHeap() {
    constexpr int kMappedFrom = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}

}  // namespace

SdlVideo::SdlVideo(Output output) {
    KeepPicturesApartFromTheHeap();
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

Bitmap DecodePicture(std::string_view bytes) {
    SdlPtr<SDL_Surface> surface = LoadSurface(bytes);
    if (!surface || std::max(surface->w, surface->h) > kLargestPictureSide) return {};
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    std::ranges::copy(PixelsOf(*surface), bitmap.pixels.begin());
    Premultiply(bitmap.pixels);
    return bitmap;
}

}  // namespace lake
