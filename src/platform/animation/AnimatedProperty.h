#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/base/Math.h"
#include "platform/base/Object.h"
#include "platform/render/atlas/Sprite.h"

namespace lake {

class Group;
class Graphic;
class Node;

enum class Property { X, Y, ScaleX, ScaleY, Angle, Width, Height, Alpha, Color, Fill, Active, Emit, Sprite };

constexpr bool ChangesInSteps(Property property) {
    return property >= Property::Active;
}

/// Numbers use x alone, colours all four parts; a sprite is an index into its animator's list.
using PropertyValue = glm::vec4;

/// One property of one node under an animator. Positions, angles and sizes are keyed as offsets from the authored
/// pose and scales as factors of it, so that one clip serves objects that stand anywhere.
class AnimatedProperty {
public:
    AnimatedProperty(Node* node, Property property);

    /// The keyed value that gives the authored look.
    [[nodiscard]] PropertyValue Rest() const { return _rest; }
    void Show(PropertyValue value, const std::vector<SpriteRef>& sprites);

    PropertyValue Shown{};
    PropertyValue BlendFrom{};
    /// A clip moved it, and it has not been put back yet.
    bool IsDisplaced = false;

private:
    Ref<Node> _node;
    Ref<Group> _group;
    Ref<Graphic> _graphic;
    Property _property;
    float _authored = 0;
    SpriteRef _authoredSprite;
    PropertyValue _rest{};
};

}  // namespace lake
