#pragma once

#include "platform/base/Callback.h"
#include "platform/render/atlas/Sprite.h"
#include "platform/ui/PointerHandler.h"

namespace lake {

class Image;

/// Calls its listeners when its rectangle is tapped. Its face may show other sprites while pressed or switched off.
class Button final : public PointerHandler {
public:
    Signal<> Clicked;

    void OnClick(const Object& owner, std::function<void()> listener) { Clicked.Add(owner, std::move(listener)); }

    [[nodiscard]] bool IsInteractive() const { return _interactive; }
    void SetInteractive(bool interactive);
    /// Running and interactive, with no group above it that says otherwise.
    [[nodiscard]] bool AnswersTaps() const;
    /// The image that shows its state; may be null.
    [[nodiscard]] Image* Face() const { return _face.Get(); }
    /// What the face shows in place of its own sprite; null keeps its own.
    struct StateSprites {
        SpriteRef pressed;
        SpriteRef disabled;
    };
    void SetStateSprites(StateSprites sprites);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerCancel() override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnDisable() override;

    void SetPressed(bool pressed);
    void ShowState();

    Ref<Image> _face;
    SpriteRef _pressedSprite;
    SpriteRef _disabledSprite;
    /// The face's own sprite, while one of those two stands in for it.
    SpriteRef _normalSprite;
    bool _interactive = true;
    bool _pressed = false;
};

}  // namespace lake
