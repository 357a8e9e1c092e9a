#pragma once

#include "board/cards/CardNames.h"
#include "platform/base/Callback.h"
#include "platform/render/atlas/Sprite.h"
#include "platform/scene/Component.h"

namespace lake {

class Image;
class ParticleSystem;

struct DotSwitch {
    /// Grows or shrinks the light, and flashes as it lights.
    bool needTween = false;
    /// When a growing light is full.
    Callback<> onActiveComplete;
};

/// One dot of the combo bar, which lights in the colour of a played card.
class ComboStepDot final : public Component {
public:
    void SetActive(bool isActive, CardColor cardColor, DotSwitch how = {});
    void ChangeDotColor(CardColor cardColor);

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] CardColor DotColor() const { return _dotColor; }

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    Ref<Image> _activeImageObj;
    Ref<ParticleSystem> _flash;
    SpriteRef _blackDotSprite;
    SpriteRef _redDotSprite;
    bool _isActive = false;
    CardColor _dotColor = CardColor::Red;
};

}  // namespace lake
