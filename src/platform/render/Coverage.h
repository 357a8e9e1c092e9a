#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/atlas/Bitmap.h"

namespace lake {

/// A coarse map of where a texture is clear and where it is opaque. Filling pixels is what drawing costs without a
/// graphics card, so a large sprite leaves out its clear parts and doesn't blend its opaque ones.
class Coverage {
public:
    enum class Kind : std::uint8_t { Clear, Opaque, Mixed };

    struct Patch {
        Rect uv;
        Kind kind;
    };

    Coverage() = default;
    explicit Coverage(const Bitmap& bitmap);

    /// Cuts a part of the texture into patches that don't overlap, without the clear ones.
    [[nodiscard]] std::vector<Patch> Split(const Rect& uv) const;
    /// True when every pixel from `first` to before `end`, counted from the top left, is opaque. It may be false for
    /// a block that is opaque but ends within a cell on two sides.
    [[nodiscard]] bool IsOpaque(glm::ivec2 first, glm::ivec2 end) const;

private:
    /// How far from each side of a cell its pixels are opaque all across, in whole columns or rows.
    struct OpaqueEdges {
        std::uint8_t left = 0, right = 0, top = 0, bottom = 0;
    };

    [[nodiscard]] Kind At(int column, int row) const {
        return _cells[static_cast<std::size_t>(row) * _columns + column];
    }

    int _columns = 0;
    int _rows = 0;
    glm::ivec2 _size{};
    Vec2 _cellUv{};
    std::vector<Kind> _cells;
    std::vector<OpaqueEdges> _edges;
};

}  // namespace lake
