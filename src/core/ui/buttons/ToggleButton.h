#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

class Button;
class Image;

/// An on/off switch: the button on its node slides the `checkmark` and tints the `background`.
class ToggleButton final : public Component {
public:
    /// Told of a tap, never of `SetValue`.
    Callback<bool> OnChange;

    [[nodiscard]] bool Value() const { return m_enable; }
    /// At once.
    void SetValue(bool value);

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    void Change();
    void StopMotion();
    [[nodiscard]] float KnobX() const;
    [[nodiscard]] Color BackgroundColor() const { return m_enable ? _enableColor : _disableColor; }

    Ref<Button> m_button;
    Ref<Node> m_checkmark;
    Ref<Image> m_background;
    Color _enableColor;
    Color _disableColor;
    bool m_enable = false;
};

}  // namespace lake
