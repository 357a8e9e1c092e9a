/*
 * Edits one line of text from the frame's input events and keeps the label, placeholder, caret and
 * selection in step with it. Typing, backspace and callers change the text through `SetText`,
 * which filters it, shows it and tells the listeners. Keys and presses are looked at only between
 * `BeginEditing` and `EndEditing`. The caret and the selection are placed from the span that
 * `TextSpan` measures on the label.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/base/Utf8.h"
#include "platform/input/Input.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretGap = 4;
constexpr float kSelectionMargin = 6;

}  // namespace

void InputField::SetText(const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, IsControl);
    // Cut after decoding, so that the limit counts characters and not bytes, and after control
    // characters are gone, so that they use up none of it.
    if (CharacterLimit > 0) characters.resize(std::min(characters.size(), static_cast<std::size_t>(CharacterLimit)));

    std::string accepted = EncodeUtf8(characters);
    // Compared after the filtering: a letter typed at the limit changes nothing and tells nobody.
    if (accepted == _text) return;
    _text = accepted;
    _caretTime = 0;
    ShowText();
    // Sends the local copy, so a listener that sets the text again doesn't alter the string that
    // the others receive.
    Changed.Emit(accepted);
}

void InputField::BeginEditing() {
    // The flag is set before the signal goes out, so a second tap, or a listener that calls this
    // again, has no effect.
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

void InputField::Copy() const {
    if (Clipboard* clipboard = Engine::GetServices().clipboard.get()) clipboard->Copy(_text);
}

void InputField::Bind(Bindings& bindings) {
    bindings.Link("label", _label);
    bindings.OptionalLink("placeholder", _placeholder);
    bindings.OptionalLink("caret", _caret);
    bindings.OptionalLink("selection", _selection);
    bindings.Value("text", _text);
    bindings.Value("characterLimit", CharacterLimit);
    bindings.Value("readOnly", ReadOnly);
}

void InputField::OnCreate() {
    ShowText();
}

void InputField::OnFrame() {
    if (!_editing) return;
    // Returns before the events are read, so what was typed in the same frame as the press
    // elsewhere is not taken.
    if (Input::PointerWentDown() && !GetNode().Contains(Input::PointerPosition())) return EndEditing();

    for (const InputEvent& event : Input::Events()) {
        if (event.kind == InputEvent::Kind::Text && !ReadOnly) SetText(_text + event.text);
        if (event.kind != InputEvent::Kind::KeyDown) continue;
        if (event.key == Key::Return || event.key == Key::Escape) return EndEditing();
        if (event.key == Key::Copy) Copy();
        if (event.key == Key::Backspace && !ReadOnly && !_text.empty()) {
            // Counts in characters, so that one of several bytes goes as a whole. The check for
            // empty text keeps the length from falling below zero.
            SetText(Utf8Substring(_text, 0, Utf8Length(_text) - 1));
        }
    }
    // Unscaled time keeps the caret blinking while the game's time is slowed or stopped.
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
    ShowSelection();
}

void InputField::ShowCaret() {
    if (!_caret || !_label) return;
    // Shown for the first half of each period, so resetting `_caretTime` to 0 makes it visible at
    // once after a change.
    _caret->SetActive(_editing && !ReadOnly && std::fmod(_caretTime, kBlinkPeriod) < kBlinkPeriod / 2);
    if (!_caret->IsActive()) return;

    const Node& label = _label->GetNode();
    _caret->SetPosition(label.ToWorld().Apply({TextSpan().second + kCaretGap, label.LocalRect().Center().y}));
}

void InputField::ShowSelection() {
    if (!_selection || !_label) return;
    _selection->SetActive(_editing && ReadOnly && !_text.empty());
    if (!_selection->IsActive()) return;

    const Node& label = _label->GetNode();
    const auto [start, end] = TextSpan();
    const float parentScale = _selection->Parent() ? _selection->Parent()->WorldScale().x : 1;
    // From the label's units to the world's, then to those of the parent. A text 100 wide makes
    // 112 with its margins, and 224 under a label scale of 2 and a parent scale of 1.
    _selection->SetSizeX((end - start + 2 * kSelectionMargin) * label.WorldScale().x / parentScale);
    _selection->SetPosition(label.ToWorld().Apply({(start + end) / 2, label.LocalRect().Center().y}));
}

std::pair<float, float> InputField::TextSpan() const {
    const Rect box = _label->GetNode().LocalRect();
    // A text wider than its box counts as wide as the box, which keeps the caret and the selection
    // from running far beyond it.
    const float width = std::min(_label->PreferredSize().x, box.Size().x);
    if (_label->Align == TextAlign::Left) return {box.min.x, box.min.x + width};
    if (_label->Align == TextAlign::Center) return {box.Center().x - width / 2, box.Center().x + width / 2};
    return {box.max.x - width, box.max.x};
}

}  // namespace lake
