#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Utf8.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretGap = 4;

}  // namespace

void InputField::SetText(const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, IsControl);
    if (CharacterLimit > 0) characters.resize(std::min(characters.size(), static_cast<std::size_t>(CharacterLimit)));

    std::string accepted = EncodeUtf8(characters);
    if (accepted == _text) return;
    _text = accepted;
    _caretTime = 0;
    ShowText();
    Changed.Emit(accepted);
}

void InputField::BeginEditing() {
    if (std::exchange(_editing, true)) return;
    _caretTime = 0;
    ShowText();
    EditBegan.Emit();
}

void InputField::EndEditing() {
    if (!std::exchange(_editing, false)) return;
    ShowText();
    EditEnded.Emit(std::string(_text));
}

void InputField::Bind(Bindings& bindings) {
    bindings.Link("label", _label);
    bindings.OptionalLink("placeholder", _placeholder);
    bindings.OptionalLink("caret", _caret);
    bindings.Value("text", _text);
    bindings.Value("characterLimit", CharacterLimit);
}

void InputField::OnCreate() {
    ShowText();
}

void InputField::OnFrame() {
    if (!_editing) return;
    if (Input::PointerWentDown() && !GetNode().Contains(Input::PointerPosition())) return EndEditing();

    for (const InputEvent& event : Input::Events()) {
        if (event.kind == InputEvent::Kind::Text) SetText(_text + event.text);
        if (event.kind != InputEvent::Kind::KeyDown) continue;
        if (event.key == Key::Return || event.key == Key::Escape) return EndEditing();
        if (event.key == Key::Backspace && !_text.empty()) SetText(Utf8Substring(_text, 0, Utf8Length(_text) - 1));
    }
    _caretTime += Time::UnscaledDelta();
    ShowCaret();
}

void InputField::OnDisable() {
    // Switched off with its page, say by a swipe that began on it: what was typed is kept, as when editing ends
    // otherwise. A field that is being destroyed has nobody left to take it.
    if (GetNode().IsDying()) {
        _editing = false;
        ShowCaret();
        return;
    }
    EndEditing();
}

void InputField::ShowText() {
    if (_label) {
        _label->Plain = true;
        _label->SetText(_text);
    }
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!_caret || !_label) return;
    _caret->SetActive(_editing && std::fmod(_caretTime, kBlinkPeriod) < kBlinkPeriod / 2);
    if (!_caret->IsActive()) return;

    const Node& label = _label->GetNode();
    const Rect box = label.LocalRect();
    const float width = std::min(_label->PreferredSize().x, box.Size().x);
    float end = box.max.x;
    if (_label->Align == TextAlign::Left) end = box.min.x + width;
    if (_label->Align == TextAlign::Center) end = box.Center().x + width / 2;
    _caret->SetPosition(label.ToWorld().Apply({end + kCaretGap, box.Center().y}));
}

}  // namespace lake
