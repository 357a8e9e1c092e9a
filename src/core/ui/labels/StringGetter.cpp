/*
 * Looks up the text for the bound id with the bound line break settings, upper-cases it if asked,
 * and writes it to the text field.
 */
#include "core/ui/labels/StringGetter.h"

#include "core/Game.h"
#include "platform/base/Utf8.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {

void StringGetter::Bind(Bindings& bindings) {
    bindings.Value("textId", _textId);
    bindings.Value("toUpper", _toUpper);
    bindings.Value("countLinesInJapanese", _lineBreaks.countLinesInJapanese);
    bindings.Value("countCharsInLine", _lineBreaks.countCharsInLine);
    bindings.OptionalLink("textField", _textField);
    // The node's own text is only the fallback, so a linked field has to be looked for first.
    if (!_textField) bindings.Own(_textField);
}

void StringGetter::UpdateTextInPlayMode() {
    const std::string text = GameText(_textId, _lineBreaks);
    _textField->SetText(_toUpper ? ToUpper(text) : text);
}

}  // namespace lake
