#pragma once

#include "board/markers/CardMarker.h"

namespace lake {

class Animator;

/// A padlock or a key. A tap on either sends a free key to a free lock, and both leave the board without a move.
class LockAndKeyMarker final : public CardMarker {
public:
    void Init() override;
    void ParentCardOpeningCompleted() override;
    void ParentCardClosed() override;
    bool MakeClickOnMarker() override;
    /// The key has reached this lock.
    void UnlockMarker() override;

private:
    void Bind(Bindings& bindings) override;

    void FlyToLock(Card& lock);

    Ref<Animator> _animator;
};

}  // namespace lake
