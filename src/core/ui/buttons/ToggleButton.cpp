/*
 * Holds one flag and works out both the knob's place and the background's colour from it. A tap
 * flips the flag, tells the listener and slides to the new look, while SetValue jumps there
 * silently. Both cancel running tweens first, since a leftover one would go on writing the old
 * target.
 */
#include "core/ui/buttons/ToggleButton.h"

#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace lake {
namespace {

constexpr float kSlideTime = 0.3f;

}  // namespace

void ToggleButton::Bind(Bindings& bindings) {
    bindings.Own(m_button);
    bindings.Link("checkmark", m_checkmark);
    bindings.Link("background", m_background);
    bindings.Value("enableColor", _enableColor);
    bindings.Value("disableColor", _disableColor);
}

void ToggleButton::OnCreate() {
    m_button->OnClick(*this, [this] { Change(); });
    SetValue(m_enable);
}

void ToggleButton::SetValue(bool value) {
    m_enable = value;
    StopMotion();
    m_background->Tint = BackgroundColor();
    m_checkmark->SetLocalX(KnobX());
}

void ToggleButton::Change() {
    m_enable = !m_enable;
    // Runs before the targets are read, so a SetValue made by the listener decides where the slide
    // ends.
    OnChange(m_enable);
    StopMotion();
    TweenColor(*m_background, BackgroundColor(), kSlideTime);
    TweenMoveLocalX(*m_checkmark, KnobX(), kSlideTime).WithEase(Ease::OutExpo);
}

void ToggleButton::StopMotion() {
    CancelTweens(*m_background);
    CancelTweens(*m_checkmark);
}

float ToggleButton::KnobX() const {
    // A knob 40 wide rests at 20 when on and at -20 when off.
    return m_checkmark->Size().x * (m_enable ? 0.5f : -0.5f);
}

}  // namespace lake
