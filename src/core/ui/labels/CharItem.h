#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

class Animator;
class Group;
class Text;

/// One character of a `LabelAnimator`. It lays the whole text out and shows only its own character, which therefore
/// stands exactly where the text puts it.
class CharItem final : public Component {
public:
    void SetLabel(std::string_view label, std::size_t indexChar);
    [[nodiscard]] char32_t Char() const { return _char; }
    [[nodiscard]] Text& Label() const { return *_label; }
    void SetFontSize(float fontSize);
    /// Of the whole text.
    [[nodiscard]] Vec2 GetSize() const;
    /// Makes the item turn and scale about that point of the text, measured from the text's centre.
    void SetPivot(Vec2 position);
    void SetCurveStrength(float strength);
    void SetAlpha(float value, bool smoothly, float time = 0, float delay = 0);
    void SetTrigerAnimation(std::string_view name);

private:
    void Bind(Bindings& bindings) override;

    Ref<Text> _label;
    Ref<Group> _canvasGroup;
    Ref<Animator> _annimator;
    char32_t _char = 0;
};

}  // namespace lake
