#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace lake {

/// The corners of a turned box, in order round it.
using Quad = std::array<Vec2, 4>;

/// Boxes that only share an edge touch.
bool QuadsTouch(const Quad& a, const Quad& b);

/// A quad with what the quick test of two of them needs.
struct QuadShape {
    Quad corners{};
    Vec2 doubledCenter{};
    float diagonal = 0;
};

/// Lets boxes that only share an edge pass the quick test in spite of rounding.
inline constexpr float kEdgeSlack = 0.01f;

/// Whether no side of either has all of the other beyond it.
bool NoSideSeparates(const QuadShape& a, const QuadShape& b);

/// As `QuadsTouch`, for shapes already worked out.
inline bool ShapesTouch(const QuadShape& a, const QuadShape& b) {
    // Most pairs lie far apart; this also decides for boxes that have shrunk to a point and have no sides.
    const float reach = a.diagonal + b.diagonal;
    if (glm::distance(a.doubledCenter, b.doubledCenter) > reach + kEdgeSlack) return false;
    return NoSideSeparates(a, b);
}

/// A box for hit tests. It turns and scales with its node, as that stands at the call, visible or not.
class BoxCollider final : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vec2 Size{100};
    Vec2 Offset{};
    std::string Layer;

    [[nodiscard]] Quad Corners() const;
    /// False while either collider is disabled or inactive. The board tests each of its cards against all the others
    /// several times in a move, so the test of the kept corners is inline.
    [[nodiscard]] bool Touches(const BoxCollider& other) const {
        return IsRunning() && other.IsRunning() && ShapesTouch(CurrentShape(), other.CurrentShape());
    }
    [[nodiscard]] bool Contains(Vec2 point) const;

private:
    void Bind(Bindings& bindings) override;
    /// Worked out again only once the node's pose, the size or the offset has changed, since the board tests each of
    /// its cards against all the others several times in a move.
    [[nodiscard]] const QuadShape& CurrentShape() const {
        const bool isKept =
            _hasShape && GetNode().PoseStamp() == _shapeStamp && Size == _shapeSize && Offset == _shapeOffset;
        return isKept ? _shape : WorkOutShape();
    }
    [[nodiscard]] const QuadShape& WorkOutShape() const;

    mutable QuadShape _shape;
    mutable Vec2 _shapeSize{};
    mutable Vec2 _shapeOffset{};
    mutable std::uint32_t _shapeStamp = 0;
    mutable bool _hasShape = false;
    /// Its place in the list of every collider that exists.
    std::size_t _listed = 0;
};

/// Every running collider of the layer that a circle meets on its way from `from` by `move`, in tree order.
std::vector<BoxCollider*> CircleCast(Vec2 from, float radius, Vec2 move, std::string_view layer);

}  // namespace lake
