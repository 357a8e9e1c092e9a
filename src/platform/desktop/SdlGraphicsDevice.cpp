/*
 * Draws triangles through an SDL renderer that is made on first need: the methods that draw or
 * read call `Open`, which returns at once when there is one. A frame runs from `BeginFrame`
 * through `DrawTriangles` to `Present` or `ReadPixels`, and goes to the window or, after
 * `DrawToPicture`, to a texture. A null `_picture` stands for the window wherever a target is set.
 * Colours arrive premultiplied; for the software renderer they are made straight on the way in,
 * and `ReadTexture` turns them back.
 */
#include "platform/desktop/SdlGraphicsDevice.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace lake {
namespace {

// Gives source + target × (1 - source alpha). Half-transparent red (128, 0, 0, 128) over white
// gives about (255, 127, 127), and a colour with alpha 0 is purely added.
SDL_BlendMode PremultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The software renderer blends only straight colours, so light that should be added is laid over instead.
Pixel ForSoftware(Pixel color) {
    // Alpha rises to the brightest channel: (200, 100, 0, 0) gets alpha 200. An ordinary
    // premultiplied colour has no channel above its alpha and keeps it.
    color.a = std::max({color.r, color.g, color.b, color.a});
    return Unpremultiplied(color);
}

class SdlTexture final : public DeviceTexture {
public:
    SdlTexture(SDL_Renderer& renderer, int width, int height, bool isSoftware)
        : _texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height)),
          _isSoftware(isSoftware) {
        if (!_texture) LogError(fmt::format("No texture of {}x{}: {}", width, height, SDL_GetError()));
        SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
    }

    [[nodiscard]] SDL_Texture* Handle() const { return _texture.get(); }

    void Write(const Bitmap& bitmap, int x, int y) override {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        // Null for the hardware renderer, which takes the bitmap's own pixels. Both sources have
        // rows without padding, so one pitch serves for both.
        const SdlPtr<SDL_Surface> straight = _isSoftware ? ToSurface(bitmap) : nullptr;
        SDL_UpdateTexture(Handle(), &area, straight ? straight->pixels : bitmap.pixels.data(),
                          bitmap.width * static_cast<int>(sizeof(Pixel)));
    }

private:
    SdlPtr<SDL_Texture> _texture;
    bool _isSoftware;
};

}  // namespace

void SdlGraphicsDevice::Open() {
    if (_renderer) return;
    _renderer.reset(SDL_CreateRenderer(&_window, -1, _waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!_renderer) throw std::runtime_error(fmt::format("Can't draw in the window ({}).", SDL_GetError()));
    // The software renderer refuses custom blend modes, and that refusal is how it is recognised.
    _isSoftware = SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedOver()) != 0;
    if (_isSoftware) {
        LogWarning("OpenGL is not available, so drawing will be slow and jagged. tools/setup installs what it needs.");
    }
    if (!_isPicture) return;
    _picture = CreateTarget(_area.w, _area.h);
    if (!_picture) {
        throw std::runtime_error(fmt::format("Can't draw at {}x{} ({}).", _area.w, _area.h, SDL_GetError()));
    }
    // Clears the new picture and makes it the target. The call to `Open` inside returns at once,
    // as the renderer is already set.
    BeginFrame();
}

bool SdlGraphicsDevice::IsSoftware() {
    Open();
    return _isSoftware;
}

// Must come before the renderer is made, since `Open` creates the picture only then.
void SdlGraphicsDevice::DrawToPicture(int width, int height) {
    _area = {0, 0, width, height};
    _isPicture = true;
}

Vec2 SdlGraphicsDevice::WindowPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(&_window, &width, &height);
    return {width, height};
}

void SdlGraphicsDevice::SetWaitsForDisplay(bool waits) {
    // Order matters: `_waitsNow` changes only once there is a renderer that was made to wait, so
    // it always matches the renderer's state. A second call with the same value stops here.
    if (!_waitForDisplay || !_renderer || std::exchange(_waitsNow, waits) == waits) return;
    SDL_RenderSetVSync(_renderer.get(), waits ? 1 : 0);
}

void SdlGraphicsDevice::Present() {
    Open();
    SDL_RenderPresent(_renderer.get());
}

Bitmap SdlGraphicsDevice::ReadPixels() {
    Open();
    // Reads whichever target is current, which is how `EndCapture` gets at the capture.
    return ReadTarget(_area.w, _area.h);
}

Bitmap SdlGraphicsDevice::ReadTarget(int width, int height) const {
    Bitmap bitmap(width, height);
    const SDL_Rect all{0, 0, width, height};
    const int pitch = bitmap.width * static_cast<int>(sizeof(Pixel));
    // The target's format differs from the bitmap's, and SDL converts while reading. A failure
    // gives an empty bitmap.
    if (SDL_RenderReadPixels(_renderer.get(), &all, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0)
        return {};
    return bitmap;
}

std::unique_ptr<DeviceTexture> SdlGraphicsDevice::CreateTexture(int width, int height) {
    Open();
    return std::make_unique<SdlTexture>(*_renderer, width, height, _isSoftware);
}

Bitmap SdlGraphicsDevice::ReadTexture(DeviceTexture& texture) {
    Open();
    SDL_Texture* handle = static_cast<SdlTexture&>(texture).Handle();
    int width = 0;
    int height = 0;
    SDL_QueryTexture(handle, nullptr, nullptr, &width, &height);
    // SDL reads pixels only from render targets, so the texture is first drawn into one of its own
    // size.
    const SdlPtr<SDL_Texture> copy = CreateTarget(width, height);
    if (!copy) return {};

    SDL_SetRenderTarget(_renderer.get(), copy.get());
    // Copies alpha as it is instead of blending. The mode needn't be put back, because
    // `DrawTriangles` sets it for each draw.
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(_renderer.get(), handle, nullptr, nullptr);
    Bitmap bitmap = ReadTarget(width, height);
    // Goes back to the picture or the window, not to a capture under way, so call this outside
    // `BeginCapture` and `EndCapture`.
    SDL_SetRenderTarget(_renderer.get(), _picture.get());
    if (_isSoftware) Premultiply(bitmap.pixels);
    return bitmap;
}

void SdlGraphicsDevice::BeginFrame() {
    Open();
    Clear(_picture.get(), SDL_ALPHA_OPAQUE);
    // Set after clearing: the clear covers the whole target whatever the viewport, which keeps the
    // rest of the window black, and a change of target can replace the viewport.
    SDL_RenderSetViewport(_renderer.get(), &_area);
}

// `vertices` must not be empty, as the first one is used to find the rest.
void SdlGraphicsDevice::DrawTriangles(DeviceTexture* texture, Blend blend, std::span<const Vertex> vertices,
                                      std::span<const int> indices) {
    Open();
    std::vector<Vertex> straight;
    if (_isSoftware) {
        for (const Vertex& vertex : vertices)
            straight.push_back({vertex.position, ForSoftware(vertex.color), vertex.uv});
        // The span now points into `straight`, which has to live until SDL has taken the vertices.
        vertices = straight;
    }

    const SDL_BlendMode over = _isSoftware ? SDL_BLENDMODE_BLEND : PremultipliedOver();
    const SDL_BlendMode mode = blend == Blend::Over ? over : SDL_BLENDMODE_NONE;
    SDL_Texture* handle = texture ? static_cast<SdlTexture*>(texture)->Handle() : nullptr;
    if (handle) {
        SDL_SetTextureBlendMode(handle, mode);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer.get(), mode);
    }

    const Vertex& first = vertices.front();
    // SDL steps through the vertices by their size, so position, colour and texture coordinates
    // are read in place. The cast relies on `Pixel` having the byte layout of `SDL_Color`.
    SDL_RenderGeometryRaw(_renderer.get(), handle, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void SdlGraphicsDevice::BeginCapture() {
    Open();
    _capture = CreateTarget(_area.w, _area.h);
    // A transparent ground lets the capture keep the alpha of what is drawn.
    Clear(_capture.get(), SDL_ALPHA_TRANSPARENT);
}

Bitmap SdlGraphicsDevice::EndCapture() {
    Bitmap bitmap = ReadPixels();
    // Drawing leaves the capture before its texture is freed.
    SDL_SetRenderTarget(_renderer.get(), _picture.get());
    _capture.reset();
    return bitmap;
}

SdlPtr<SDL_Texture> SdlGraphicsDevice::CreateTarget(int width, int height) const {
    return SdlPtr<SDL_Texture>(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
}

// Leaves `target` as the current one, which `BeginFrame` and `BeginCapture` rely on.
void SdlGraphicsDevice::Clear(SDL_Texture* target, Uint8 alpha) {
    SDL_SetRenderTarget(_renderer.get(), target);
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, alpha);
    SDL_RenderClear(_renderer.get());
}

}  // namespace lake
