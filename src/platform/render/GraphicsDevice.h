#pragma once

#include <memory>
#include <span>

#include "platform/base/Math.h"
#include "platform/render/atlas/Bitmap.h"

namespace lake {

struct Vertex {
    /// In pixels from the top left.
    Vec2 position{};
    /// Premultiplied, so one without alpha adds its light to what lies below.
    Pixel color;
    Vec2 uv{};
};

enum class Blend { Over, Replace };

/// Pixels on the device. It must not outlive its device.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;

    /// With its top left corner at that place.
    virtual void Write(const Bitmap& bitmap, int x, int y) = 0;
};

/// Draws textured triangles into a window or a picture.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Gets ready to draw, which may take a while; any other call does it too if need be. Until then the device only
    /// knows its size.
    virtual void Open() {}
    /// Of the area that shows the game's screen.
    [[nodiscard]] virtual Vec2 PixelSize() const = 0;
    /// Its pixels are undefined until they are written.
    virtual std::unique_ptr<DeviceTexture> CreateTexture(int width, int height) = 0;
    /// Not in the middle of a frame.
    virtual Bitmap ReadTexture(DeviceTexture& texture) = 0;

    /// Starts a frame, all black.
    virtual void BeginFrame() = 0;
    /// Without a texture the triangles have their vertices' colours.
    virtual void DrawTriangles(DeviceTexture* texture, Blend blend, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;

    /// Sends the drawing to a clear picture of the same size, and leaves the frame as it is.
    virtual void BeginCapture() = 0;
    virtual Bitmap EndCapture() = 0;
};

}  // namespace lake
