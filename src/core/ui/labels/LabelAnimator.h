#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace lake {

class CharItem;

/// Shows a text as a row of characters that move one by one, straight or on an arc. A text wider than its node is
/// set smaller.
class LabelAnimator final : public Component {
public:
    /// Fires "show" on one character after the other.
    void StartAnimation(float delay);
    /// One character after the other pops up and jumps.
    void StartScaleAnimation(float time, float delay);

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override { Build(); }

    /// Once: on the first frame, or before an earlier animation.
    void Build();
    void AlignCharacters();

    std::string _charTemplate = "Prefabs/Interface/CharItem";
    int _textId = 0;
    float _fontSize = 96;
    float _curveStrength = 0;
    std::vector<Ref<CharItem>> _charItems;
    bool _built = false;
};

}  // namespace lake
