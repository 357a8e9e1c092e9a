#pragma once

#include <string>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/ui/PointerHandler.h"

namespace lake {

class Text;

/// One line that the player types. A tap begins the editing; Return, Escape, a press elsewhere or switching the field
/// off ends it. While it is edited, the system's copy shortcut puts its text on the clipboard.
class InputField final : public PointerHandler {
public:
    Signal<> EditBegan;
    Signal<const std::string&> Changed;
    Signal<const std::string&> EditEnded;
    /// In characters; 0 is no limit.
    int CharacterLimit = 0;
    /// Takes no typing: editing it only selects the whole text, to be copied.
    bool ReadOnly = false;

    [[nodiscard]] const std::string& GetText() const { return _text; }
    /// Tells the `Changed` listeners when that changes it.
    void SetText(const std::string& text);

    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent&) override { BeginEditing(); }

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void ShowText();
    void Copy() const;
    void ShowCaret();
    void ShowSelection();
    /// The part of the label's box that its text covers, from left to right.
    [[nodiscard]] std::pair<float, float> TextSpan() const;

    Ref<Text> _label;
    Ref<Node> _placeholder;
    Ref<Node> _caret;
    /// Lies over the text of a read-only field while it is selected.
    Ref<Node> _selection;
    std::string _text;
    float _caretTime = 0;
    bool _editing = false;
};

}  // namespace lake
