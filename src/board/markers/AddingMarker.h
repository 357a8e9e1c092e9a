#pragma once

#include <vector>

#include "board/markers/CardMarker.h"

namespace lake {

class Animator;

/// A fan of small cards, which fly into the closed pile once their card is uncovered. That card then leaves.
class AddingMarker final : public CardMarker {
public:
    void Init() override;
    void DelayPreShowComplete() override;
    void OnAllCardStartFlyCompleted() override;
    void ParentCardStartOpen() override { _willBeAction = true; }
    void ParentCardOpeningCompleted() override;
    void ParentCardClosed() override { _willBeAction = false; }
    [[nodiscard]] bool WillBeAction() const override { return _willBeAction; }

    /// Sends that small card off; they count from 1.
    void AddCardAfterOpend(int idSmall);

private:
    void Bind(Bindings& bindings) override;

    void SpreadFan();

    Ref<Animator> _animator;
    Ref<Node> _fan;
    std::vector<Ref<Node>> _smallCards;
    int _countOfCardsToAdd = 0;
    bool _willBeAction = false;
};

}  // namespace lake
