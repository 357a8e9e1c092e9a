/*
 * Merges polygons that share a texture and a blend, so that a frame takes few draw calls. Add gets
 * a batch from BatchFor, notes the polygon's bounds in it and appends the corners as triangles.
 * Flush draws the batches in the order they were opened, which keeps overlapping polygons in the
 * order they were added.
 */
#include "platform/render/Batcher.h"

#include <algorithm>
#include <utility>

namespace lake {
namespace {

// Bounds the cost of the search for each polygon. Giving up early may cost a draw call but can't
// change the order.
constexpr std::size_t kBatchesSearched = 16;

float AreaOf(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

/// Neighbours such as the letters of a word share one rectangle, which keeps the list short.
void Cover(std::vector<Rect>& areas, const Rect& bounds) {
    constexpr float kSlack = 1.2f;
    if (!areas.empty()) {
        Rect& last = areas.back();
        const Rect joined{glm::min(last.min, bounds.min), glm::max(last.max, bounds.max)};
        // Two letters of 10 by 10 with a gap of 2 join, as 220 is within 240; with a gap of 5 they
        // don't. The second limit keeps a tiny polygon from stretching a large area.
        if (AreaOf(joined) <= std::min(kSlack * (AreaOf(last) + AreaOf(bounds)), AreaOf(last) + 3 * AreaOf(bounds))) {
            last = joined;
            return;
        }
    }
    areas.push_back(bounds);
}

}  // namespace

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners.front().position, corners.front().position};
    for (const Vertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

void Batcher::Add(DeviceTexture* texture, Blend blend, std::span<const Vertex> corners) {
    if (corners.size() < 3) return;
    const Rect bounds = BoundsOf(corners);
    Batch& batch = BatchFor(texture, blend, bounds);
    Cover(batch.areas, bounds);

    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    // A fan from the first corner, right for convex polygons: four corners give 0 1 2 and 0 2 3,
    // counted from `first`.
    for (int corner = first + 2; corner < static_cast<int>(batch.vertices.size()); ++corner) {
        batch.indices.insert(batch.indices.end(), {first, corner - 1, corner});
    }
}

Batcher::Batch& Batcher::BatchFor(DeviceTexture* texture, Blend blend, const Rect& bounds) {
    const auto overlaps = [&](const Rect& area) { return !area.Intersection(bounds).IsEmpty(); };
    for (std::size_t back = 1; back <= std::min(_count, kBatchesSearched); ++back) {
        Batch& batch = _batches[_count - back];
        // The match comes before the overlap test, since a polygon may cover its own batch, where
        // it is drawn last. Past an overlapping batch of another kind it would slip beneath it.
        if (batch.texture == texture && batch.blend == blend) return batch;
        if (std::ranges::any_of(batch.areas, overlaps)) break;
    }

    if (_count == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_count++];
    batch.texture = texture;
    batch.blend = blend;
    return batch;
}

int Batcher::Flush(GraphicsDevice& device) {
    for (Batch& batch : std::span(_batches).first(_count)) {
        device.DrawTriangles(batch.texture, batch.blend, batch.vertices, batch.indices);
        batch.vertices.clear();
        batch.indices.clear();
        batch.areas.clear();
    }
    return static_cast<int>(std::exchange(_count, 0));
}

}  // namespace lake
