#pragma once

#include <memory>

#include "platform/base/Current.h"
#include "platform/render/atlas/Bitmap.h"

namespace lake {

class GraphicsDevice;
class Node;
class Texture;

/// Draws the world on a device. Whoever wants pictures makes one, at any time while the engine exists; without one
/// no pixel is ever loaded. Made before the game loads a screen, it decodes that screen's pages while it loads.
class Renderer final : public Current<Renderer> {
public:
    /// The device must outlive it.
    explicit Renderer(GraphicsDevice& device);
    ~Renderer();

    /// One whole frame. What an opaque picture of the whole screen hides is left out, and its pages are decoded
    /// before any others.
    void Draw();
    /// Of the last frame.
    [[nodiscard]] int DrawCalls() const { return _drawCalls; }
    /// Whether the last frame left out what lay under an opaque picture of the whole screen.
    [[nodiscard]] bool LeftOutUnderCover() const { return _leftOutUnderCover; }

    /// `top` and what lies under it on a clear ground, at the device's size.
    Bitmap Capture(Node& top);
    /// Says that it will probably be drawn soon.
    void Prepare(const std::shared_ptr<Texture>& texture);

private:
    struct Tools;

    /// Answers whether it left out what lay under a cover.
    bool Paint(Node& top);
    void FollowDeviceSize();

    GraphicsDevice& _device;
    std::unique_ptr<Tools> _tools;
    int _drawCalls = 0;
    bool _leftOutUnderCover = false;
};

}  // namespace lake
