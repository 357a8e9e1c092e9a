#pragma once

#include <memory>

#include <SDL.h>

#include "platform/render/atlas/Bitmap.h"

namespace lake {

/// Frees each kind of SDL object by its own call, for `SdlPtr`.
struct SdlFree {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlFree>;

/// Keeps SDL's video running. Throws `std::runtime_error` when it can't be started.
class SdlVideo {
public:
    enum class Output { Display, Offscreen };

    explicit SdlVideo(Output output);
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo();
};

/// A copy with straight alpha, as files and window icons want it.
SdlPtr<SDL_Surface> ToSurface(const Bitmap& bitmap);

}  // namespace lake
