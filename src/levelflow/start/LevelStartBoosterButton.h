#pragma once

#include "core/profile/ItemViewType.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Animator;
class Button;
class ItemCountView;

/// One start booster's toggle in the level-start dialog.
class LevelStartBoosterButton final : public Component {
public:
    /// A tutorial's gift: it costs nothing and can't be taken out again.
    bool IsFree = false;

    [[nodiscard]] ItemViewType Type() const;
    [[nodiscard]] Button& GetButton() const { return *_button; }
    [[nodiscard]] ItemCountView& GetItemCountView() const { return *_itemCountView; }

    /// Selected.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

    /// The icon starts calling for a tap after `delay`, or stops at once. Answers whether it has been set going.
    bool SetFocus(bool focus, float delay);
    void StartUnlockBoosterAction();
    void StarAnimationForItemCountView(float delay);

private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    Ref<Button> _button;
    Ref<Node> _checker;
    Ref<ItemCountView> _itemCountView;
    Ref<Animator> _icon;
    bool _isActive = false;
    bool _enableFocus = false;
    Tween _pendingFocus;
};

}  // namespace lake
