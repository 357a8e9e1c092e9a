/*
 * Draws a single character by laying out the full string with the characters before and after it
 * made transparent. SetLabel picks the character, and SetPivot then shifts the label inside the
 * item so that turning and scaling happen about that character. SetPivot reads the size of the
 * text, so the text and font size have to be set before it.
 */
#include "core/ui/labels/CharItem.h"

#include "platform/animation/Animator.h"
#include "platform/base/Utf8.h"
#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"

namespace lake {
namespace {

// The hidden part keeps its width because its colour has zero alpha. An empty run gets no tags.
std::string Unseen(std::u32string_view characters) {
    return characters.empty() ? "" : "<color=#FFFFFF00>" + EncodeUtf8(characters) + "</color>";
}

}  // namespace

void CharItem::Bind(Bindings& bindings) {
    bindings.Link("label", _label);
    bindings.Own(_canvasGroup);
    bindings.Own(_annimator);
}

void CharItem::SetLabel(std::string_view label, std::size_t indexChar) {
    const std::u32string characters = DecodeUtf8(label);
    // The index counts decoded characters, not bytes, and at() throws when it is past the end.
    _char = characters.at(indexChar);
    _label->SetText(Unseen(characters.substr(0, indexChar)) + EncodeUtf8(_char) +
                    Unseen(characters.substr(indexChar + 1)));
}

void CharItem::SetFontSize(float fontSize) {
    _label->FontSize = _label->MinFontSize = fontSize;
}

Vec2 CharItem::GetSize() const {
    return _label->PreferredSize();
}

void CharItem::SetPivot(Vec2 position) {
    _label->GetNode().SetSize(GetSize());
    // Moving the label back by the position brings that point onto the item's own origin.
    _label->GetNode().SetLocalPosition(-position);
}

void CharItem::SetCurveStrength(float strength) {
    _label->Bend = strength;
}

void CharItem::SetAlpha(float value, bool smoothly, float time, float delay) {
    if (smoothly) {
        TweenAlpha(*_canvasGroup, value, time).After(delay);
    } else {
        _canvasGroup->Alpha = value;
    }
}

void CharItem::SetTrigerAnimation(std::string_view name) {
    _annimator->SetTrigger(name);
}

}  // namespace lake
