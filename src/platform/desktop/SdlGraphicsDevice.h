#pragma once

#include "platform/desktop/Sdl.h"
#include "platform/render/GraphicsDevice.h"

namespace lake {

/// Draws through SDL's renderer: OpenGL where there is one, else its slow and jagged software renderer. Making that
/// renderer is the slowest part of the start, so it waits for `Open`, and until then the pages of the first screen
/// decode in the background.
class SdlGraphicsDevice final : public GraphicsDevice {
public:
    /// The window must outlive it.
    SdlGraphicsDevice(SDL_Window& window, bool waitForDisplay) : _window(window), _waitForDisplay(waitForDisplay) {}

    /// Throws `std::runtime_error` when the window can have no renderer at all.
    void Open() override;
    bool IsSoftware();

    /// Frames go to that part of the window, in pixels, and the rest stays black.
    void DrawToWindow(const SDL_Rect& area) { _area = area; }
    /// Frames go to a picture of that size, which can be read.
    void DrawToPicture(int width, int height);
    [[nodiscard]] Vec2 WindowPixelSize() const;
    /// Whether showing a frame waits for the display's refresh, if the device was made to wait at all. Frames that
    /// follow one another without waiting, as under a splash, would otherwise each wait for one.
    void SetWaitsForDisplay(bool waits);
    void Present();
    /// What has been drawn to the picture.
    [[nodiscard]] Bitmap ReadPixels();

    [[nodiscard]] Vec2 PixelSize() const override { return {_area.w, _area.h}; }
    std::unique_ptr<DeviceTexture> CreateTexture(int width, int height) override;
    Bitmap ReadTexture(DeviceTexture& texture) override;
    void BeginFrame() override;
    void DrawTriangles(DeviceTexture* texture, Blend blend, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void BeginCapture() override;
    Bitmap EndCapture() override;

private:
    [[nodiscard]] SdlPtr<SDL_Texture> CreateTarget(int width, int height) const;
    [[nodiscard]] Bitmap ReadTarget(int width, int height) const;
    void Clear(SDL_Texture* target, Uint8 alpha);

    SDL_Window& _window;
    bool _waitForDisplay;
    bool _waitsNow = true;
    SdlPtr<SDL_Renderer> _renderer;
    SdlPtr<SDL_Texture> _picture;
    SdlPtr<SDL_Texture> _capture;
    SDL_Rect _area{0, 0, 1, 1};
    bool _isPicture = false;
    bool _isSoftware = false;
};

}  // namespace lake
