#pragma once

#include "board/markers/StaggeredMarker.h"
#include "platform/tween/Tween.h"

namespace lake {

class Animator;

/// Holds its card until the player throws a matching open card at it; from then on the card is a plain one.
class SacrificeMarker : public StaggeredMarker {
public:
    void Init() override { Enabled = false; }
    bool MakeClickOnMarker() override;
    void UndoSacrifice() override { SetLockState(); }

protected:
    void Bind(Bindings& bindings) override;
    void EnableMarker() override { SetLockState(); }

    /// Each calls off an unlock that is under way.
    void SetLockState();
    void SetHiddenState(std::string_view trigger);

    Ref<Animator> _animator;
    /// The open card is on its way, or has struck.
    bool _willBeDisabled = false;

private:
    void SetState(bool enabled, std::string_view trigger);
    void OnStruck(Card& thrown);

    Tween _unlockTween;
};

}  // namespace lake
