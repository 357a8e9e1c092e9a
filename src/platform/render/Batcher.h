#pragma once

#include <span>
#include <vector>

#include "platform/render/GraphicsDevice.h"

namespace lake {

/// Gathers a frame's polygons into few draw calls. A polygon joins an earlier batch of its texture whenever nothing
/// drawn since lies under it, so a list of rows with labels takes two calls and not two a row.
class Batcher {
public:
    /// A convex polygon.
    void Add(DeviceTexture* texture, Blend blend, std::span<const Vertex> corners);
    /// Draws everything and starts afresh. Answers with the number of draw calls.
    int Flush(GraphicsDevice& device);

private:
    struct Batch {
        DeviceTexture* texture = nullptr;
        Blend blend = Blend::Over;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// Together they cover its polygons.
        std::vector<Rect> areas;
    };

    Batch& BatchFor(DeviceTexture* texture, Blend blend, const Rect& bounds);

    /// Those past the count are spare, and keep their memory from frame to frame.
    std::vector<Batch> _batches;
    std::size_t _count = 0;
};

Rect BoundsOf(std::span<const Vertex> corners);

}  // namespace lake
