#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Bindings.h"
#include "platform/scene/World.h"

namespace lake {

namespace {

/// Whether one of the sides of `a` has all of `b` beyond it.
bool HasSeparatingSide(const Quad& a, const Quad& b) {
    for (const Vec2& side : {a[1] - a[0], a[2] - a[1]}) {
        const auto extent = [side](const Quad& quad) {
            return std::minmax(
                {Cross(side, quad[0]), Cross(side, quad[1]), Cross(side, quad[2]), Cross(side, quad[3])});
        };
        const auto [lowA, highA] = extent(a);
        const auto [lowB, highB] = extent(b);
        if (highA < lowB || highB < lowA) return true;
    }
    return false;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    const float share = lengthSquared > 0 ? std::clamp(glm::dot(point - from, along) / lengthSquared, 0.f, 1.f) : 0;
    return glm::distance(point, from + along * share);
}

QuadShape ShapeOf(const Quad& corners) {
    return {.corners = corners,
            .doubledCenter = corners[0] + corners[2],
            .diagonal = glm::distance(corners[0], corners[2])};
}

bool SweptCircleMeets(const Quad& quad, Vec2 from, Vec2 to, float radius) {
    if (QuadsTouch(quad, {from, to, to, from})) return true;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 corner = quad[i];
        const Vec2 next = quad[(i + 1) % quad.size()];
        const float gap = std::min({DistanceToSegment(from, corner, next), DistanceToSegment(to, corner, next),
                                    DistanceToSegment(corner, from, to)});
        if (gap <= radius) return true;
    }
    return false;
}

/// Every collider that exists, in no order. A circle cast goes over these instead of walking the tree, which holds
/// thousands of nodes to a few hundred colliders. It holds only living colliders, so it is empty again once the scene
/// is gone.
std::vector<BoxCollider*>& AllColliders() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

/// In the order of a walk of the tree, which lists a node's components in their order before its children.
bool InTreeOrder(const BoxCollider* a, const BoxCollider* b) {
    const Node& node = a->GetNode();
    if (&node != &b->GetNode()) return node.ComesBefore(b->GetNode());
    for (const auto& component : node.Components()) {
        if (component.get() == b) return false;
        if (component.get() == a) return true;
    }
    return false;
}

}  // namespace

bool NoSideSeparates(const QuadShape& a, const QuadShape& b) {
    return !HasSeparatingSide(a.corners, b.corners) && !HasSeparatingSide(b.corners, a.corners);
}

bool QuadsTouch(const Quad& a, const Quad& b) {
    return ShapesTouch(ShapeOf(a), ShapeOf(b));
}

BoxCollider::BoxCollider() : _listed(AllColliders().size()) {
    AllColliders().push_back(this);
}

BoxCollider::~BoxCollider() {
    std::vector<BoxCollider*>& all = AllColliders();
    all[_listed] = all.back();
    all[_listed]->_listed = _listed;
    all.pop_back();
}

Quad BoxCollider::Corners() const {
    return CurrentShape().corners;
}

bool BoxCollider::Contains(Vec2 point) const {
    return ShapesTouch(CurrentShape(), ShapeOf({point, point, point, point}));
}

const QuadShape& BoxCollider::WorkOutShape() const {
    const Transform& toWorld = GetNode().ToWorld();
    const Vec2 center = toWorld.Apply(Offset);
    const Vec2 right = toWorld.xAxis * (Size.x / 2);
    const Vec2 up = toWorld.yAxis * (Size.y / 2);
    _shape = ShapeOf({center - right - up, center + right - up, center + right + up, center - right + up});
    _shapeStamp = GetNode().PoseStamp();
    _shapeSize = Size;
    _shapeOffset = Offset;
    _hasShape = true;
    return _shape;
}

void BoxCollider::Bind(Bindings& bindings) {
    bindings.Value("box", Size);
    bindings.Value("offset", Offset);
    bindings.Value("layer", Layer);
}

std::vector<BoxCollider*> CircleCast(Vec2 from, float radius, Vec2 move, std::string_view layer) {
    const Node& root = World::Get().Root();
    std::vector<BoxCollider*> hits;
    // Nothing below runs a hook or a callback, so no collider comes or goes while the list is gone over.
    for (BoxCollider* box : AllColliders()) {
        if (!box->IsRunning() || box->Layer != layer) continue;
        // What a walk from the root would keep. A hook that runs while a node is switched off or destroyed may cast
        // before the colliders under it have heard of it, so the node's own state counts too; and a world made while
        // another stands leaves the other's colliders in the list.
        const Node& node = box->GetNode();
        if (node.IsActiveInTree() && SweptCircleMeets(box->Corners(), from, from + move, radius) &&
            node.IsUnder(root)) {
            hits.push_back(box);
        }
    }
    std::ranges::sort(hits, InTreeOrder);
    return hits;
}

}  // namespace lake
