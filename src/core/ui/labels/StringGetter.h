#pragma once

#include "core/text/GameTextManager.h"

namespace lake {

class Text;

/// Fills a text, its own node's unless `textField` names another, from `textId`.
class StringGetter final : public Component {
public:
    [[nodiscard]] int Id() const { return _textId; }
    void UpdateTextInPlayMode();

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override { UpdateTextInPlayMode(); }

    int _textId = 0;
    Ref<Text> _textField;
    bool _toUpper = false;
    LineBreaks _lineBreaks;
};

}  // namespace lake
