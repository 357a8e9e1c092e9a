#pragma once

#include "board/markers/ties/SacrificeMarker.h"

namespace lake {

class Text;

/// A bomb that counts moves, draws and sacrifices down, and loses the level at zero unless it is defused before.
class BombMarker final : public SacrificeMarker {
public:
    void Init() override;
    bool CardFlewOnTheGameBord(Card& card) override;
    bool ChangedCardInDeck() override;
    bool FlyOpenCardToGameBoard() override { return DecrementHealthCount(); }
    void MakeUndo(const UndoNotice& undo) override;

    [[nodiscard]] int HealthCount() const { return _healthCount; }

private:
    void Bind(Bindings& bindings) override;
    void DisableMarker() override { SetHiddenState("hide"); }

    [[nodiscard]] bool IsTicking() const { return Enabled && !_willBeDisabled && !_exploded; }
    void SetHealthCount(int count);
    /// Counts down while armed and not being defused. False when it didn't.
    bool DecrementHealthCount();
    void Explode();

    Ref<Text> _healtCountLabel;
    int _healthCount = 0;
    bool _exploded = false;
};

}  // namespace lake
