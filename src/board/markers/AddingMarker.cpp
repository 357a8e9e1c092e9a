/*
 * Shows a fan of small cards on a card and, once that card has opened, sends them one by one to
 * the board as added cards. `Init` reads how many there are, and the animator's `stay` and
 * `action` states are chosen by that count. In play, events in the `action` animation call
 * `AddCardAfterOpend`; the level tester calls it directly. The parent card is removed afterwards.
 */
#include "board/markers/AddingMarker.h"

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "board/markers/MarkerRules.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"

namespace lake {

namespace {

constexpr std::size_t kCountPart = 2;
constexpr int kOpenedCardOrder = 1000;
constexpr int kFirstAddedCardOrder = 1005;
constexpr float kFadeTime = 0.5f;
constexpr float kTesterWait = 3;

}  // namespace

void AddingMarker::Bind(Bindings& bindings) {
    bindings.Own(_animator);
    bindings.Link("fan", _fan);
    bindings.Link("smallCards", _smallCards);
    // Needs `_smallCards` linked already, as one event is registered for each, numbered from 1.
    for (int id = 1; id <= std::ssize(_smallCards); ++id) {
        bindings.Event(fmt::format("AddCardAfterOpend {}", id), [this, id] { AddCardAfterOpend(id); });
    }
}

void AddingMarker::Init() {
    ParentCard->NeedToLaunchAnimationOpeningCard = false;
    ParentCard->AfterOpeningSaveToUndoCardsOverlapped = true;

    // `add_cards_3` gives 3. A missing number becomes -1, which is clamped to 0 and asserted, as
    // is a count above the number of small cards.
    const int count = NumberInName(ParentCard->Name, kCountPart).value_or(-1);
    _countOfCardsToAdd = std::clamp(count, 0, static_cast<int>(_smallCards.size()));
    Utility::myassert(count == _countOfCardsToAdd, this);
    SpreadFan();
}

void AddingMarker::SpreadFan() {
    float lastAngle = 0;
    for (int i = 0; const auto& small : _smallCards) {
        small->SetActive(i++ < _countOfCardsToAdd);
        if (small->IsActive()) lastAngle = small->Parent()->LocalAngle();
    }
    // Turns the fan back by half its spread. With the first card at 0 and the last shown at -40,
    // it turns by 20, and they stand at 20 and -20.
    _fan->SetLocalAngle(WrapAngle(-lastAngle) / 2);
}

void AddingMarker::DelayPreShowComplete() {
    NeedUpdateDelayPreShow = false;
    _animator->SetTrigger(fmt::format("stay_{}", _countOfCardsToAdd));
}

void AddingMarker::OnAllCardStartFlyCompleted() {
    CardMarker::OnAllCardStartFlyCompleted();
    // Without a delay there is nothing for `OnFrame` to count, so the fan appears at once.
    if (_delayPreShow <= 0) DelayPreShowComplete();
}

void AddingMarker::ParentCardOpeningCompleted() {
    Enabled = false;
    ParentCard->SetRenderOrder(kOpenedCardOrder);

    if (LevelBoard()->IsLevelTesterRunning()) {
        for (int id = 1; id <= _countOfCardsToAdd; ++id) AddCardAfterOpend(id);
        LevelBoard()->DelayLevelTester(kTesterWait);
        return ParentCard->SmoothlyRemoveTheCard(0);
    }
    const std::string action = fmt::format("action_{}", _countOfCardsToAdd);
    _animator->SetTrigger(action);
    // The removal waits for the whole animation, whose events still need the small cards.
    DelayedCall(*this, Utility::GetAnimLength(_animator.Get(), action),
                [this] { ParentCard->SmoothlyRemoveTheCard(kFadeTime); });
}

void AddingMarker::AddCardAfterOpend(int idSmall) {
    const int index = idSmall - 1;
    if (!Utility::myassert(index >= 0 && index < std::ssize(_smallCards), this)) return;

    Node& small = *_smallCards[static_cast<std::size_t>(index)];
    small.SetActive(false);
    // Earlier cards get the higher order: the first 1005, the third 1003.
    LevelBoard()->AddCardFromAddingCard(small.Position(), kFirstAddedCardOrder - index);
    // The first card sent already ends the announcement made by `ParentCardStartOpen`.
    _willBeAction = false;
}

}  // namespace lake
