#pragma once

#include <string>

#include "core/profile/ItemViewType.h"
#include "platform/render/Sorting.h"
#include "platform/scene/Component.h"

namespace lake {

class Canvas;
class Group;
class Text;

/// A tooltip that says why something is locked. It fades in, stays a moment, fades out and destroys itself.
class LockObject final : public Component {
public:
    /// The end of the tooltip at which its arrow stands.
    enum class Direction { Left, Center, Right };

    /// The booster that it was made for.
    ItemViewType ForType = ItemViewType::Joker;

    void Show(std::string text);
    void Hide();
    [[nodiscard]] bool IsShown() const { return _isShown; }

    /// With `needSetPivot` the tooltip spreads from its position away from that end.
    void SetDirection(Direction dir, bool needSetPivot);
    void SetSorting(SortingLayer layer, int order);

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    Ref<Text> _label;
    Ref<Group> _cg;
    Ref<Canvas> _canvas;
    /// The arrow, and the three places for it.
    Ref<Node> _part;
    Ref<Node> _leftDummy;
    Ref<Node> _centerDummy;
    Ref<Node> _rightDummy;
    float _liveTime = 2;
    bool _isShown = false;
};

}  // namespace lake
