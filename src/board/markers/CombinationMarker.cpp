/*
 * Runs a card that asks for certain words, values or suits of other cards, and leaves the board
 * when all have been played. The words are chosen in `EnableMarker`, from the cards then on the
 * board. Played and knocked-off cards both reach `TickTasks`, which marks the matching tasks and
 * calls `UnlockMarker` after the last. `MakeUndo` reopens tasks through the card remembered in
 * each, and `_wasUnlock` makes the unlocking final.
 */
#include "board/markers/CombinationMarker.h"

#include <ranges>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "board/markers/MarkerRules.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Image.h"

namespace lake {

namespace {

constexpr std::size_t kCountPart = 3;
constexpr float kIconTime = 0.3f;
constexpr float kIconStagger = 0.05f;
constexpr float kCheckDelay = 0.15f;

/// The words of the plain cards that can be played without first freeing a combination card.
std::vector<std::string> ReservableWords(const GameBoard& board) {
    CardList underCombinations;
    for (const auto& combination : board.GetCardsByType(CardTypes::Combination)) {
        Utility::AddUniqueElements(underCombinations, board.GetCardOverlap(*combination));
    }
    std::vector<std::string> names;
    for (const auto& card : std::views::reverse(board.AllCards())) {
        if (card->Type == CardTypes::Simple && !Utility::Contains(underCombinations, card)) names.push_back(card->Name);
    }
    std::vector<std::string> words = WordsOfNames(names);
    // A joker on the board has no icon to ask with.
    std::erase(words, kJokerName);
    return words;
}

/// Those that no combination card asks for; all of them when that leaves none.
std::vector<std::string> WordsToAsk(const GameBoard& board) {
    const std::vector<std::string> reservable = ReservableWords(board);
    // Words of tasks already completed count as asked too. Repeating a word is accepted only when
    // nothing else is left, since a card without tasks would unlock at once.
    std::vector<std::string> unasked = reservable;
    for (const auto& card : board.GetCardsByType(CardTypes::Combination)) {
        for (const auto& task : card->GetSpecialMarkerComponent<CombinationMarker>()->Tasks()) {
            std::erase(unasked, task._content);
        }
    }
    return unasked.empty() ? reservable : unasked;
}

void PopOrShrink(Node& node, bool shown, float delay) {
    // An undo can come while the icons still move, and the old tween would go on pulling the scale
    // the other way.
    CancelTweens(node);
    TweenScale(node, shown ? 1 : 0, kIconTime).After(delay).WithEase(shown ? Ease::OutBack : Ease::InBack);
}

void SetShown(Node& node, bool shown) {
    CancelTweens(node);
    node.SetScale(shown ? 1 : 0);
}

}  // namespace

void CombinationMarker::Bind(Bindings& bindings) {
    bindings.Link("rootAnimator", _rootAnimator);
    bindings.Link("healthAnimator", _healthAnimator);
    bindings.Link("sparkles", _sparkles);
    bindings.Link("taskIcons", _taskIcons);
    bindings.Link("taskChecks", _taskChecks);
}

void CombinationMarker::Init() {
    ParentCard->AfterOpeningSaveToUndoCardsOverlapped = true;
    // `random_card_combination_3` has four parts, the last of which is the count. An unreadable
    // count becomes 0, which leaves no tasks.
    const std::optional<int> count = NumberInName(ParentCard->ImageStr, kCountPart);
    Utility::myassert(count && SplitName(ParentCard->ImageStr).size() == kCountPart + 1, this);
    _healthCountFromXML = count.value_or(0);
}

void CombinationMarker::ParentCardStartOpen() {
    // Under a rope's waiting card it stays face down, and is asked again.
    if (!ParentCard->OpeningLock) Show();
}

void CombinationMarker::EnableMarker() {
    if (_wasUnlock) return;
    InitializeTasks();
    // No event could ever complete an empty list, so the card is let go instead of staying for
    // good.
    if (_tasks.empty()) return UnlockMarker();
    ShowTasks();
    _rootAnimator->SetTrigger("show");
}

void CombinationMarker::DisableMarker() {
    // While hidden it has no tasks, so cards played meanwhile tick nothing.
    _tasks.clear();
    _rootAnimator->SetTrigger("hide");
}

void CombinationMarker::InitializeTasks() {
    // Read before `_tasks` is cleared, so words this marker still holds count as asked as well.
    std::vector<std::string> words = WordsToAsk(*LevelBoard());
    Utility::myassert(_healthCountFromXML <= std::ssize(_taskIcons), this);
    // Limited by the icons there are; the loop below also stops early when the words run out.
    const int count = std::min(_healthCountFromXML, static_cast<int>(_taskIcons.size()));

    _tasks.clear();
    while (std::ssize(_tasks) < count && !words.empty()) _tasks.push_back({Utility::TakeRandomElement(words)});
}

void CombinationMarker::ShowTasks() {
    // Goes over the icons, not the tasks, because the unused ones must be switched off: with two
    // tasks, the third icon's parent is hidden.
    for (std::size_t i = 0; i < _taskIcons.size(); ++i) {
        const bool isUsed = i < _tasks.size();
        _taskIcons[i]->GetNode().Parent()->SetActive(isUsed);
        if (isUsed) _taskIcons[i]->SetSprite(GameResources::Instance().GetCardIconByName(_tasks[i]._content));
        SetShown(_taskIcons[i]->GetNode(), isUsed);
        SetShown(*_taskChecks.at(i), false);
    }
    _healthAnimator->Play(fmt::format("health_{}", _tasks.size()));
}

void CombinationMarker::RefreshIcons() {
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        const bool completed = _tasks[i]._completed;
        const float delay = static_cast<float>(i) * kIconStagger;
        PopOrShrink(_taskIcons[i]->GetNode(), !completed, delay);
        // For the third task the icon starts shrinking after 0.1 s and the check pops up after
        // 0.25 s. On undo the check goes without delay.
        PopOrShrink(*_taskChecks.at(i), completed, completed ? delay + kCheckDelay : 0);
    }
}

bool CombinationMarker::CardFlewOnTheGameBord(Card& card) {
    // A card that intersects this one ticks nothing. The answer is false even after a tick, as
    // `MakeUndo` goes by the card stored in the task and not by `UndoNotice::stepped`.
    if (!card.IsIntersectedByCard(*ParentCard)) TickTasks(SplitName(card.Name), &card);
    return false;
}

void CombinationMarker::CardKnockedOff(const Card& card) {
    // A task that no card is left for would make the level impossible to win.
    std::vector<std::string> lostWords = SplitName(card.Name);
    // Only words that no reservable card still offers are ticked. If a nine is knocked off and
    // another can be reached, a task for nines stays open.
    for (const std::string& word : ReservableWords(*LevelBoard())) std::erase(lostWords, word);
    // Null means that no played card did it, so `MakeUndo` leaves these tasks completed.
    TickTasks(lostWords, nullptr);
}

void CombinationMarker::TickTasks(const std::vector<std::string>& words, Card* playedCard) {
    bool ticked = false;
    // Doesn't stop at the first match, as one card can complete a task for its value and another
    // for its suit.
    for (TaskInfo& task : _tasks) {
        if (task._completed || !Utility::Contains(words, task._content)) continue;
        task._completed = true;
        task._cardUnlock = playedCard;
        ticked = true;
    }
    if (!ticked) return;

    RefreshIcons();
    _sparkles->Play();
    _rootAnimator->SetTrigger("tick");
    if (std::ranges::all_of(_tasks, &TaskInfo::_completed)) UnlockMarker();
}

void CombinationMarker::MakeUndo(const UndoNotice& undo) {
    if (_wasUnlock || undo.undoInfo._cardPlace == CardPlace::Deck) return;
    for (TaskInfo& task : _tasks) {
        // The null test keeps tasks ticked by a knocked-off card out of the comparison. The task
        // is rebuilt from its word alone, which drops both the tick and the card.
        if (task._cardUnlock && task._cardUnlock == undo.undoInfo._undoCard) task = {task._content};
    }
    RefreshIcons();
}

void CombinationMarker::UnlockMarker() {
    // Can be reached from `EnableMarker` and `TickTasks`; only the first call removes the card.
    if (std::exchange(_wasUnlock, true)) return;
    ParentCard->WillBeUnlocked = true;
    _rootAnimator->SetTrigger("hide");
    // The removal takes as long as the `hide` animation.
    ParentCard->SmoothlyRemoveTheCard(Utility::GetAnimLength(_rootAnimator.Get(), "hide"));
}

}  // namespace lake
