#include "platform/desktop/OffscreenDisplay.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/desktop/SdlGraphicsDevice.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory for good. With its code unloaded, the leak check would take that for ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\nleak:_dri.so\n";
}
#endif

namespace lake {
namespace {

/// Only carries the OpenGL context; the frames go to a picture.
SdlPtr<SDL_Window> OpenHiddenWindow() {
    SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN));
    if (!window) throw std::runtime_error(fmt::format("Can't draw off screen ({}).", SDL_GetError()));
    return window;
}

}  // namespace

struct OffscreenDisplay::State {
    SdlVideo video{SdlVideo::Output::Offscreen};
    SdlPtr<SDL_Window> window = OpenHiddenWindow();
    SdlGraphicsDevice device{*window, false};
};

OffscreenDisplay::OffscreenDisplay(Vec2 pixelSize) : _state(std::make_unique<State>()) {
    _state->device.DrawToPicture(static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y));
}

OffscreenDisplay::~OffscreenDisplay() = default;

GraphicsDevice& OffscreenDisplay::Device() {
    return _state->device;
}

bool OffscreenDisplay::IsSoftware() const {
    return _state->device.IsSoftware();
}

Bitmap OffscreenDisplay::ReadPixels() const {
    return _state->device.ReadPixels();
}

bool OffscreenDisplay::SavePng(const std::filesystem::path& path) const {
    const SdlPtr<SDL_Surface> surface = ToSurface(ReadPixels());
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    LogError(fmt::format("Can't write {}: {}", path.string(), SDL_GetError()));
    return false;
}

}  // namespace lake
