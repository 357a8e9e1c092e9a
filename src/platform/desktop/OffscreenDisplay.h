#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/GraphicsDevice.h"

namespace lake {

/// A graphics device that needs no display, and whose frames can be looked at.
class OffscreenDisplay {
public:
    /// Throws `std::runtime_error` when nothing can be drawn at all.
    explicit OffscreenDisplay(Vec2 pixelSize);
    ~OffscreenDisplay();

    GraphicsDevice& Device();
    /// True when OpenGL couldn't be had; the log says so too.
    [[nodiscard]] bool IsSoftware() const;

    /// The frame that was drawn last.
    [[nodiscard]] Bitmap ReadPixels() const;
    /// False, and logged, when the file can't be written.
    bool SavePng(const std::filesystem::path& path) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace lake
