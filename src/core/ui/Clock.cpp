/*
 * Turns the arrow by a quarter at a time, each finished turn calling Step for the next until the
 * clock is switched off.
 */
#include "core/ui/Clock.h"

#include "core/util/Utility.h"
#include "platform/scene/Bindings.h"

namespace lake {
namespace {

constexpr float kRestTime = 0.7f;
constexpr float kTurnTime = 0.3f;

}  // namespace

void Clock::Bind(Bindings& bindings) {
    bindings.Link("arrow", _arrow);
}

void Clock::SetEnable(bool enable) {
    _enable = enable;
    // A turn under way calls Step when it ends; calling it here too would start a second chain.
    if (!_turn) Step();
}

void Clock::Step() {
    if (!_enable) {
        Utility::SetEulerAnglesZ(*_arrow, 0);
        return;
    }
    const float angle = _arrow->Angle();
    _turn = Utility::RotationZ(*_arrow, angle, angle - 90, kTurnTime).WithEase(Ease::OutBack).After(kRestTime);
    _turn.OnComplete(*this, [this] { Step(); });
}

}  // namespace lake
