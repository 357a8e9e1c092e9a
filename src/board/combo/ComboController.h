#pragma once

#include <vector>

#include "board/cards/CardNames.h"
#include "platform/base/Callback.h"

namespace lake {

class ComboView;
class Dialog;

/// A level's first two prizes of the combo bar are cards for the closed pile; every later one is a joker.
constexpr bool IsJokerPrize(int prizeId) {
    return prizeId >= 2;
}

/// The rules of the combo bar for one level: it counts the cards played without a draw, says when a prize is due
/// and keeps the shield's lives.
class ComboController final : public Object {
public:
    static constexpr int kShieldLives = 5;

    void Init(ComboView& comboView);
    /// Each frame of play.
    void Update();

    // --- The run ---

    /// True when this card filled the bar.
    bool IncreaseCombo(CardColor cardColor);
    void ResetCombo(bool needUpdateView);
    void UndoAction(const std::vector<CardColor>& cardsColors);

    /// False for an empty run.
    [[nodiscard]] bool IsAllCardIsOneColor() const;
    [[nodiscard]] const std::vector<CardColor>& CardsColorsInCombo() const { return _cardsColorsInCombo; }
    [[nodiscard]] int CurrentActiveComboCount() const { return static_cast<int>(_cardsColorsInCombo.size()); }
    /// The length of the run that the next prize asks for.
    [[nodiscard]] int CurrentComboSteps() const;
    /// The prizes paid so far.
    [[nodiscard]] int CurrentPrizeId() const { return _currentPrizeId; }

    /// When false no card is counted.
    bool IsActive = true;

    // --- The shield ---

    void EnableShield(bool enable);
    /// What a draw costs the shield.
    void DeckLiveShield();
    void UndoShieldLive(int count);
    [[nodiscard]] bool IsEnableShield() const { return _isEnableShield; }

    int ShieldCountLive = 0;
    /// A card was played under the shield, so the next draw costs a life.
    bool NeedCalculateShieldLive = false;
    /// The shield was chosen for this level and has not been shown yet.
    bool NeedShieldIcon = false;

    // --- For the view ---

    Callback<const std::vector<CardColor>&> OnUpdateView;
    bool NeedAddPrize = false;
    bool NeedDoublePrize = false;
    bool NeedUpdateBackView = false;
    int CurrentPrizeIdForSpawn = 0;

private:
    void EndComboBarAction();
    void PayPrize();
    void WaitForTutorial();
    void UpdateViewUnlessDelayed();
    void ShowShieldLives();

    int _currentPrizeId = 0;
    std::vector<CardColor> _cardsColorsInCombo;
    /// The full row stays lit for a moment after a prize.
    bool _isDelayedVisualStarted = false;
    bool _needCheckCloseTutorial = false;
    Ref<Dialog> _dialogToBeClosed;
    bool _isEnableShield = false;
    Ref<ComboView> _comboView;
};

}  // namespace lake
