/*
 * Sorts a bitmap's alpha into cells and answers from them without looking at the pixels again. The
 * constructor classifies each cell and then measures the opaque edges of the mixed ones. Split
 * joins like cells into patches, first along a row and then downwards, while IsOpaque uses the
 * edges to judge blocks that end inside a cell.
 */
#include "platform/render/Coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <span>

namespace lake {
namespace {

constexpr int kCellSize = 32;

/// Counts the pixels next to the cell too, since filtering mixes them in.
Coverage::Kind Classify(const Bitmap& bitmap, int column, int row) {
    const int left = std::max(0, column * kCellSize - 1);
    const int right = std::min(bitmap.width, (column + 1) * kCellSize + 1);
    const int bottom = std::min(bitmap.height, (row + 1) * kCellSize + 1);
    // `any` stays 0 only if each alpha is 0, and `all` stays 255 only if each is 255. Once both
    // have failed the cell is mixed, whatever follows.
    unsigned any = 0;
    unsigned all = 255;
    for (int y = std::max(0, row * kCellSize - 1); y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            any |= bitmap.At(x, y).a;
            all &= bitmap.At(x, y).a;
        }
        if (any != 0 && all != 255) return Coverage::Kind::Mixed;
    }
    return any == 0 ? Coverage::Kind::Clear : Coverage::Kind::Opaque;
}

/// The run of `true` at the front of `flags`.
template <class Flags>
std::uint8_t LeadingRun(const Flags& flags) {
    // Without a `false` the search ends at the end, so the run is the whole length, at most a
    // cell's 32.
    return static_cast<std::uint8_t>(std::ranges::find(flags, false) - flags.begin());
}

/// Joins it to a like patch that ends right above it, where there is one.
void AddPatch(std::vector<Coverage::Patch>& patches, const Coverage::Patch& patch) {
    // Searches from the back, where the patches of the row above are. Comparing floats exactly
    // works because both rows get their shared border from the same product.
    const auto above = std::find_if(patches.rbegin(), patches.rend(), [&](const Coverage::Patch& other) {
        return other.kind == patch.kind && other.uv.max.y == patch.uv.min.y && other.uv.min.x == patch.uv.min.x &&
               other.uv.max.x == patch.uv.max.x;
    });
    if (above == patches.rend()) {
        patches.push_back(patch);
    } else {
        above->uv.max.y = patch.uv.max.y;
    }
}

}  // namespace

// The sides round up, so 33 pixels take two columns, the second one pixel wide.
Coverage::Coverage(const Bitmap& bitmap)
    : _columns((bitmap.width + kCellSize - 1) / kCellSize),
      _rows((bitmap.height + kCellSize - 1) / kCellSize),
      _cellUv(Vec2(kCellSize) / Vec2(std::max(1, bitmap.width), std::max(1, bitmap.height))) {
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) _cells.push_back(Classify(bitmap, column, row));
    }
    // The second pass needs the size to trim the cells at the right and bottom.
    _size = {bitmap.width, bitmap.height};
    _edges.resize(_cells.size());
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            // Opaque cells are answered by their kind. Clear ones keep edges of 0, which let no
            // block pass.
            if (At(column, row) != Kind::Mixed) continue;
            const glm::ivec2 corner(column * kCellSize, row * kCellSize);
            const glm::ivec2 size = glm::min(glm::ivec2(kCellSize), _size - corner);
            std::array<bool, kCellSize> columnsOpaque{};
            std::array<bool, kCellSize> rowsOpaque{};
            const std::span columns(columnsOpaque.data(), size.x);
            const std::span rows(rowsOpaque.data(), size.y);
            std::ranges::fill(columns, true);
            std::ranges::fill(rows, true);
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    if (bitmap.At(corner.x + x, corner.y + y).a == 255) continue;
                    columns[x] = false;
                    rows[y] = false;
                }
            }
            // If only the pixel at 5, 10 of a full cell isn't opaque, the edges are 5, 26, 10 and
            // 21. A cell that is mixed just because of its neighbours' pixels gets its whole size
            // on each side.
            _edges[static_cast<std::size_t>(row) * _columns + column] = {
                LeadingRun(columns), LeadingRun(std::views::reverse(columns)), LeadingRun(rows),
                LeadingRun(std::views::reverse(rows))};
        }
    }
}

bool Coverage::IsOpaque(glm::ivec2 first, glm::ivec2 end) const {
    // An empty block, or one that reaches outside the bitmap, doesn't count as opaque.
    if (glm::any(glm::lessThan(first, glm::ivec2(0))) || glm::any(glm::greaterThan(end, _size)) ||
        glm::any(glm::greaterThanEqual(first, end))) {
        return false;
    }
    for (int row = first.y / kCellSize; row * kCellSize < end.y; ++row) {
        for (int column = first.x / kCellSize; column * kCellSize < end.x; ++column) {
            if (At(column, row) == Kind::Opaque) continue;
            const glm::ivec2 corner(column * kCellSize, row * kCellSize);
            const glm::ivec2 size = glm::min(glm::ivec2(kCellSize), _size - corner);
            // The part of the cell that is asked about, which is opaque if it lies wholly in an opaque edge.
            const glm::ivec2 from = glm::max(first - corner, 0);
            const glm::ivec2 to = glm::min(end - corner, size);
            const OpaqueEdges& edges = _edges[static_cast<std::size_t>(row) * _columns + column];
            // The part fails when it reaches past all four edges. With a left edge of 5, columns 0
            // to before 5 pass, but one column more needs another edge to hold it.
            if (to.x > edges.left && from.x < size.x - edges.right && to.y > edges.top &&
                from.y < size.y - edges.bottom) {
                return false;
            }
        }
    }
    return true;
}

std::vector<Coverage::Patch> Coverage::Split(const Rect& uv) const {
    std::vector<Patch> patches;
    // Without cells `_cellUv` may be 0, and the divisions below would fail.
    if (_cells.empty()) return patches;
    // Rounds outwards to take in cells that are partly covered; the runs are trimmed to `uv`
    // below.
    const glm::ivec2 first = glm::max(glm::floor(uv.min / _cellUv), 0.0f);
    const glm::ivec2 end = glm::min(glm::ceil(uv.max / _cellUv), Vec2(_columns, _rows));
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x;) {
            // Takes in like cells to the right, so three opaque cells in a row make one run.
            const int start = column;
            const Kind kind = At(column, row);
            while (column < end.x && At(column, row) == kind) ++column;
            const Rect run = uv.Intersection({Vec2(start, row) * _cellUv, Vec2(column, row + 1) * _cellUv});
            if (kind != Kind::Clear && !run.IsEmpty()) AddPatch(patches, {run, kind});
        }
    }
    return patches;
}

}  // namespace lake
