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

private:
    [[nodiscard]] Kind At(int column, int row) const {
        return _cells[static_cast<std::size_t>(row) * _columns + column];
    }

    int _columns = 0;
    int _rows = 0;
    Vec2 _cellUv{};
    std::vector<Kind> _cells;
};

}  // namespace lake
