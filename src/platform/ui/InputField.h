#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/ui/PointerHandler.h"

namespace lake {

class Text;

/// One line that the player types. A tap begins the editing; Return, Escape, a press elsewhere or switching the field
/// off ends it.
class InputField final : public PointerHandler {
public:
    Signal<> EditBegan;
    Signal<const std::string&> Changed;
    Signal<const std::string&> EditEnded;
    /// In characters; 0 is no limit.
    int CharacterLimit = 0;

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
    void ShowCaret();

    Ref<Text> _label;
    Ref<Node> _placeholder;
    Ref<Node> _caret;
    std::string _text;
    float _caretTime = 0;
    bool _editing = false;
};

}  // namespace lake
