#pragma once

#include <optional>

#include "platform/render/Sorting.h"
#include "platform/scene/Component.h"

namespace lake {

class Painter;

/// A component that the renderer draws, in the order of the canvas above it and then of the tree.
class Drawable : public Component {
public:
    /// Its own place in the drawing order; without one it goes with its canvas.
    std::optional<Sorting> OwnSorting;

    /// The painter already carries the node's pose, the groups' alpha and the masks' clip.
    virtual void Draw(Painter& painter) = 0;

protected:
    /// Reads `OwnSorting` from the attributes "layer" and "order".
    void BindOwnSorting(Bindings& bindings);
};

}  // namespace lake
