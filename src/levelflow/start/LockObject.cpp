/*
 * Runs a tooltip's short life: it starts transparent, fades in with its text, waits, fades out and
 * destroys its node. `Show` sets the timer that ends in `Hide`, and `Hide` can also be called
 * earlier. The arrow is placed apart from this, by `SetDirection`.
 */
#include "levelflow/start/LockObject.h"

#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"
#include "platform/ui/layout/Layout.h"

namespace lake {

namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

void LockObject::Show(std::string text) {
    _label->SetText(std::move(text));
    _isShown = true;
    // The rebuild comes after the text, so that the layout is worked out for the new label.
    Layout::Rebuild(GetNode());
    TweenAlpha(*_cg, 1, kFadeTime);
    // The wait is counted from the start of the fade-in: with the default of 2 seconds, `Hide`
    // comes at 2.3 and the node goes at about 2.6.
    DelayedCall(*this, kFadeTime + _liveTime, [this] { Hide(); }).BoundTo(GetNode());
}

void LockObject::Hide() {
    // Stops a fade-in still under way, which would otherwise pull the alpha back up.
    CancelTweens(GetNode());
    TweenAlpha(*_cg, 0, kFadeTime).OnComplete(*this, [this] { GetNode().Destroy(); });
}

void LockObject::SetDirection(Direction dir, bool needSetPivot) {
    const bool left = dir == Direction::Left;
    const bool centered = dir == Direction::Center;
    _part->SetParent(centered ? *_centerDummy : *(left ? _leftDummy : _rightDummy), Keep::LocalPose);
    // The move to a new parent keeps the local pose, so the old offset is cleared to put the arrow
    // right on its dummy.
    _part->SetLocalPosition({});
    if (needSetPivot && !centered) GetNode().SetPivot({left ? 0 : 1, GetNode().Pivot().y});
}

void LockObject::SetSorting(SortingLayer layer, int order) {
    _canvas->SortAt(layer, order);
}

void LockObject::Bind(Bindings& bindings) {
    bindings.Own(_cg);
    bindings.Own(_canvas);
    bindings.Link("label", _label);
    bindings.Link("part", _part);
    bindings.Link("leftDummy", _leftDummy);
    bindings.Link("centerDummy", _centerDummy);
    bindings.Link("rightDummy", _rightDummy);
    bindings.Value("liveTime", _liveTime);
}

void LockObject::OnCreate() {
    // Gives the fade in `Show` a transparent start.
    _cg->Alpha = 0;
}

}  // namespace lake
