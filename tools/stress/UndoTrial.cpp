#include "stress/UndoTrial.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "board/markers/BombMarker.h"
#include "board/markers/CombinationMarker.h"
#include "board/markers/OpenCloseMarker.h"
#include "core/Game.h"
#include "core/dialogs/DialogsController.h"
#include "core/util/Utility.h"
#include "drive/BoardState.h"
#include "drive/Driver.h"
#include "drive/GameState.h"
#include "drive/Profiles.h"
#include "drive/ScreenState.h"
#include "levels/LevelRun.h"
#include "platform/base/Diagnostics.h"
#include "platform/base/Random.h"
#include "platform/scene/Node.h"
#include "stress/Session.h"

namespace lake {

namespace {

using Kind = TrialStep::Kind;

/// At rest means nothing has moved or turned for this long, which outlasts every delayed step of a move or an undo.
constexpr int kQuietFrames = 36;
constexpr int kMaxFramesToRest = 900;
/// Cards out of sight may lie under the options button, and returning ones over the end-turn button.
constexpr float kReach = 700;
constexpr int kPlentiful = 1'000'000;
constexpr int kFirstLevelWithMagnet = 10;
constexpr int kFirstLevelWithRocket = 12;
constexpr int kFirstLevelWithShield = 14;
/// Of what a comparison finds, this many lines each way.
constexpr int kLinesShown = 8;

/// All that a player sees or that decides play, one thing a line. What the game keeps on purpose through an undo
/// stays out: coins and boosters paid, the closed pile's faces that no draw has chosen yet, the shield once it is off.
struct Snapshot {
    std::vector<std::string> lines;
    /// The cards that leave for good (an adding card, a key, a lock, a combination) and whether each is face up, and
    /// the lockers: once one goes, or an adding card has turned and added its cards, older states can't come back.
    std::map<int, bool> leaving;
    /// Which lockers are on: a rocket that has flown has taken its cards for good.
    std::vector<bool> lockers;
    /// A prize paid is never taken back, nor the bar's run before it.
    int prizeId = 0;
    bool shieldOn = false;
    int shieldLives = 0;
    /// The faces on the closed pile that a draw has chosen: a card that undo put back keeps its face for the next
    /// draw.
    std::map<std::string, std::string> chosenFaces;
};

/// Whole degrees from 0 to 359, however the turn got there.
int DegreesOf(float angle) {
    return (static_cast<int>(std::lround(angle)) % 360 + 360) % 360;
}

std::string MarkerState(const Card& card) {
    const CardMarker* marker = card.GetCardMarker();
    if (!marker) return {};
    std::string state = fmt::format(" marker {}", marker->Enabled ? "on" : "off");
    if (const auto* openClose = dynamic_cast<const OpenCloseMarker*>(marker)) {
        // A marker that shows again opens, so only the count decides while it is off.
        if (marker->Enabled) state += openClose->Opened() ? " open" : " shut";
        state += fmt::format(" flips in {}", openClose->EventsToFlip());
    } else if (const auto* bomb = dynamic_cast<const BombMarker*>(marker)) {
        state += fmt::format(" bomb {}", bomb->HealthCount());
    } else if (const auto* combination = dynamic_cast<const CombinationMarker*>(marker)) {
        state += " tasks ";
        for (const CombinationMarker::TaskInfo& task : combination->Tasks()) state += task._completed ? 'x' : 'o';
    } else if (const Card* pair = marker->PairCard()) {
        state += fmt::format(" tied to #{}", pair->UnicalCardIdx);
    }
    if (const Node* rope = marker->RopeObj()) state += rope->IsActive() ? " rope shown" : " rope hidden";
    return state;
}

class Trial {
public:
    Trial(const std::string& folder, const UndoTrialRun& run) {
        DriverOptions options;
        options.dataFolder = folder + "/data";
        options.seed = run.seed;
        UserSaveData player = LevelRunPlayer();
        player.undo = player.joker = kPlentiful;
        player.coins = kPlentiful;
        PutProfile(options, player);
        _driver = std::make_unique<Driver>(std::move(options));
        for (int frame = 0; !(Menu() && LevelBoard()) && frame < kMaxFramesToRest; ++frame) _driver->RunFrame();
        if (LevelBoard()) {
            GameBoard& board = *LevelBoard();
            // As a player meets them: each from the level whose tutorial gives it. Before that a level may have no
            // card for the rocket, which the game asserts.
            board.NeedMagnetOnStart = run.withBoosters && run.level >= kFirstLevelWithMagnet;
            board.NeedRocketOnStart = run.withBoosters && run.level >= kFirstLevelWithRocket;
            board.NeedShieldOnStart = run.withBoosters && run.level >= kFirstLevelWithShield;
        }
        DealLevel(*_driver, run.level);
        Do({Kind::Rest});
        // The run's own steps come after.
        Result.stepsDone = 0;
    }

    /// False once the trial can't go on: a fault, or the level is over.
    bool Do(const TrialStep& step) {
        if (!Result.fault.empty() || _isOver) return false;
        switch (step.kind) {
            case Kind::TapCard:
                TapCard(step.value);
                break;
            case Kind::TapLocker:
                TapLocker(step.value);
                break;
            case Kind::Draw:
                Draw();
                break;
            case Kind::Joker:
                Tap(Board().GetJokerButton()->Position());
                break;
            case Kind::Undo:
                Undo();
                break;
            case Kind::Wait:
                for (int frame = 0; frame < step.value; ++frame) _driver->RunFrame();
                break;
            case Kind::Rest:
                Rest();
                break;
        }
        if (step.kind != Kind::Undo && step.kind != Kind::Wait && step.kind != Kind::Rest) ++Result.actions;
        ++Result.stepsDone;
        return Result.fault.empty() && !_isOver;
    }

    [[nodiscard]] static GameBoard& Board() { return *LevelBoard(); }

    UndoTrialOutcome Result;

private:
    void Tap(Vec2 point) { _driver->Tap(point); }

    void TapCard(int index) {
        for (const Ref<Card>& card : Board().AllCards()) {
            const Vec2 point = TapPointOf(*card);
            if (card->UnicalCardIdx == index && std::abs(point.y) < kReach) return Tap(point);
        }
        _driver->RunFrame();
    }

    void TapLocker(int index) {
        const auto& lockers = Board().AllLockers();
        if (index < std::ssize(lockers)) return Tap(lockers[static_cast<std::size_t>(index)]->GetNode().Position());
        _driver->RunFrame();
    }

    void Draw() {
        if (Board().GetDeck().CardsCount() > 0) return Tap(DrawPoint());
        _driver->RunFrame();
    }

    void Undo() {
        const int before = Board().UndoCount();
        // The button is away while there is nothing to undo, and something else may lie where it was.
        if (before == 0) return _driver->RunFrame();
        Tap(Board().GetUndoButton()->Position());
        const int depth = Board().UndoCount();
        if (depth < before) {
            ++Result.undos;
            _undone = true;
            // Whatever comes next must not be taken for the undone action.
            std::erase_if(_snapshots, [depth](const auto& entry) { return entry.first > depth; });
        }
    }

    /// Won or lost.
    static bool IsOver() {
        const GameBoardState state = Board().GetGameBoardState();
        return !Board().IsInPlay() &&
               (state == GameBoardState::Play || state == GameBoardState::Win || state == GameBoardState::Lose);
    }

    static bool IsQuiet() {
        const GameBoard& board = Board();
        const Deck& deck = board.GetDeck();
        if (IsOver()) return true;
        if (!board.IsInPlay()) return false;
        if (board.OnUndoAction() || !deck.Active || !deck.ChangeDeckCardCompleted() || deck.OnAddCardsAction ||
            board.OnFlyRocket() || board.ActionMagnet) {
            return false;
        }
        const auto isStill = [](const Card* card) {
            return !card->OnFlyAction && !card->FlyTween && !card->OnOpenAction && !card->OnCloseAction &&
                   !card->OpeningLock;
        };
        // A card thrown at a victim or a bomb is on neither the board nor a pile while it flies.
        return std::ranges::all_of(board.GetNode().GetAllInChildren<Card>(), isStill) &&
               std::ranges::all_of(deck.GetNode().GetAllInChildren<Card>(), isStill);
    }

    void Rest() {
        for (int quiet = 0, frame = 0; quiet < kQuietFrames; ++frame) {
            if (frame == kMaxFramesToRest) {
                Result.fault = "the board never came to rest";
                return;
            }
            _driver->RunFrame();
            quiet = IsQuiet() ? quiet + 1 : 0;
        }
        // The game asserts nothing and misses nothing in play, undone or not.
        if (const Problems problems = TakeProblems(); !problems.asserts.empty() || !problems.missing.empty()) {
            Result.fault = problems.asserts.empty() ? "missing: " + problems.missing.front()
                                                    : "assertion: " + problems.asserts.front();
            return;
        }
        if (IsOver() || Dialogs().IsHaveActiveDialog()) {
            _isOver = true;
            return;
        }
        Snapshot now = Take();
        const int depth = Board().UndoCount();
        if (_last && IsLastingChange(*_last, now)) _snapshots.clear();
        if (_undone) {
            std::erase_if(_snapshots, [depth](const auto& entry) { return entry.first > depth; });
            if (const auto before = _snapshots.find(depth); before != _snapshots.end()) {
                ++Result.comparisons;
                Result.fault = Compare(before->second, now);
                if (!Result.fault.empty()) return;
            }
        }
        _snapshots.insert_or_assign(depth, now);
        _last = std::move(now);
        _undone = false;
    }

    static bool IsLastingChange(const Snapshot& before, const Snapshot& now) {
        const bool someLeft = std::ranges::any_of(before.leaving, [&](const auto& card) {
            const auto left = now.leaving.find(card.first);
            return left == now.leaving.end() || left->second != card.second;
        });
        return someLeft || now.lockers != before.lockers || now.prizeId != before.prizeId;
    }

    static std::string Compare(const Snapshot& before, const Snapshot& now) {
        std::vector<std::string> was = before.lines;
        std::vector<std::string> is = now.lines;
        if (before.shieldOn && now.shieldOn) {
            was.push_back(fmt::format("shield lives {}", before.shieldLives));
            is.push_back(fmt::format("shield lives {}", now.shieldLives));
        }
        // A face chosen since is chosen on purpose: only one chosen before must stay.
        for (const auto& [id, face] : before.chosenFaces) {
            const auto kept = now.chosenFaces.find(id);
            was.push_back(fmt::format("closed {} face {}", id, face));
            is.push_back(
                fmt::format("closed {} face {}", id, kept == now.chosenFaces.end() ? "not chosen" : kept->second));
        }
        if (was == is) return {};
        std::string fault = "after the undo the board is not as it was before the undone action:";
        const auto list = [&fault](std::string_view label, const auto& from, const auto& without) {
            int shown = 0;
            for (const std::string& line : from) {
                if (std::ranges::find(without, line) != without.end() || shown++ == kLinesShown) continue;
                fault += fmt::format("\n  {} {}", label, line);
            }
        };
        list("was", was, is);
        list("now", is, was);
        return fault;
    }

    [[nodiscard]] bool WasDrawn(const Card& card) const {
        return std::ranges::any_of(_drawn, [&card](const Ref<Card>& drawn) { return drawn == &card; });
    }

    std::string IdOf(const Card& card) {
        if (card.UnicalCardIdx > 0) return fmt::format("#{}", card.UnicalCardIdx);
        const auto [place, isNew] = _pileIds.try_emplace(&card, static_cast<int>(_pileIds.size()) + 1);
        return fmt::format("p{}", place->second);
    }

    Snapshot Take() {
        GameBoard& board = Board();
        const Deck& deck = board.GetDeck();
        Snapshot shot;
        const CardList& cards = board.AllCards();
        std::map<int, std::string> byPlace;
        for (auto card = cards.begin(); card != cards.end(); ++card) {
            const Card& it = **card;
            // What lies on it, by the board's order and by the order of drawing: the rest of the stacking doesn't
            // show, and a card that comes back goes on top of the cards that it doesn't touch.
            std::set<std::string> onIt;
            for (auto other = cards.begin(); other != cards.end(); ++other) {
                if (other == card || !(*other)->IsIntersectedByCard(it)) continue;
                if (other > card) onIt.insert(fmt::format(" #{}", (*other)->UnicalCardIdx));
                if ((*other)->GetRenderOrder() > it.GetRenderOrder()) {
                    onIt.insert(fmt::format(" drawn #{}", (*other)->UnicalCardIdx));
                }
            }
            std::string above;
            for (const std::string& one : onIt) above += one;
            const Node& node = it.GetNode();
            const Vec2 place = node.LocalPosition();
            byPlace[it.UnicalCardIdx] = fmt::format(
                "card {} {} {} face {} free {} upper {} tint {:.2f} at {:.0f},{:.0f} turned {} scale {:.2f} under{}{}",
                IdOf(it), kCardTypeNames.at(static_cast<std::size_t>(it.Type)), it.Name, it.Opened ? "up" : "down",
                !it.OnFlyAction && board.IsCardAvailable(it), it.UpperCard, it.Tint(), place.x, place.y,
                DegreesOf(node.LocalAngle()), node.Scale().x, above, MarkerState(it));
            const std::vector leaving{CardTypes::Adding, CardTypes::Lock, CardTypes::Key, CardTypes::Combination};
            if (Utility::Contains(leaving, it.Type)) shot.leaving[it.UnicalCardIdx] = it.Opened;
        }
        for (auto& [place, line] : byPlace) shot.lines.push_back(std::move(line));
        int index = 0;
        for (const Ref<CardLocker>& locker : board.AllLockers()) {
            // One that has flown is on its way off the screen.
            const Vec2 place = locker->GetNode().Position();
            shot.lines.push_back(locker->Disabled ? fmt::format("locker {} off", index++)
                                                  : fmt::format("locker {} free {} at {:.0f},{:.0f}", index++,
                                                                board.IsLockerAvailable(*locker), place.x, place.y));
        }
        for (const Ref<CardLocker>& locker : board.AllLockers()) shot.lockers.push_back(!locker->Disabled);

        std::string open = "open pile";
        for (const Ref<Card>& card : deck.OpenedCards()) {
            open += fmt::format(" {} {}", IdOf(*card), card->Name);
            if (!WasDrawn(*card)) _drawn.push_back(card);
        }
        std::string closed = "closed pile";
        for (const Ref<Card>& card : deck.ClosedCards()) {
            closed += fmt::format(" {}{}", IdOf(*card), card->IsJoker() ? " joker" : "");
            if (WasDrawn(*card) && !deck.HasForcedFacesLeft()) shot.chosenFaces[IdOf(*card)] = card->Name;
        }
        shot.lines.push_back(std::move(open));
        shot.lines.push_back(std::move(closed));

        const ComboController& combo = board.GetComboController();
        std::string bar =
            fmt::format("combo {} coins {} bar", board.CurrentCombo(), board.GetLevelReward().LevelCollectedCoins);
        for (const CardColor color : combo.CardsColorsInCombo()) bar += fmt::format(" {}", static_cast<int>(color));
        shot.lines.push_back(std::move(bar));
        shot.prizeId = combo.CurrentPrizeId();
        shot.shieldOn = combo.IsEnableShield();
        shot.shieldLives = combo.ShieldCountLive;

        shot.lines.push_back(fmt::format("jokers held {} button {} undo {} button {} end turn {}",
                                         Profile().GetItemCountByType(ItemViewType::Joker), deck.JokerEnabled(),
                                         board.UndoCount(), !ReachableButtons("ButtonUndo").empty(),
                                         !ReachableButtons("ButtonEndTurn").empty()));
        return shot;
    }

    std::unique_ptr<Driver> _driver;
    /// How the board stood at rest, by the number of undo records then; an undo back to that number must find it so.
    std::map<int, Snapshot> _snapshots;
    std::optional<Snapshot> _last;
    bool _undone = false;
    bool _isOver = false;
    std::map<const Card*, int> _pileIds;
    /// The cards seen on the open pile: one that undo puts back on the closed pile has its face chosen. A card made
    /// later may take the place in memory of one that is gone, as a joker back at its button.
    std::vector<Ref<Card>> _drawn;
};

/// Chooses what a player might do next, the board at rest, and does it.
class TrialPlayer {
public:
    TrialPlayer(Trial& trial, UndoTrialRun& run) : _trial(trial), _run(run), _dice(run.seed) {}

    bool Act() {
        const int choice = _dice.Range(0, 100);
        if (choice >= 75) return UndoInARow();
        if (!Action(choice)) return false;
        // Another before the first has landed.
        if (Chance(_dice, 20) && !(Do({Kind::Wait, _dice.Range(0, 12)}) && Action(_dice.Range(0, 75)))) return false;
        if (Chance(_dice, 35)) return UndoInFlight();
        return Do({Kind::Rest}) && (!Chance(_dice, 25) || UndoInARow());
    }

private:
    bool Action(int choice) {
        if (choice < 35) return TapOneOf(Trial::Board().GetAvailableMoves(false));
        if (choice < 50) return TapOneOf(Trial::Board().FindUpperCards());
        if (choice < 54) return TapOneOf(Trial::Board().AllCards());
        if (choice < 67) return Do({Kind::Draw});
        if (choice < 72 || Trial::Board().AllLockers().empty()) return Do({Kind::Joker});
        return Do({Kind::TapLocker, _dice.Range(0, static_cast<int>(Trial::Board().AllLockers().size()))});
    }

    bool Do(TrialStep step) {
        _run.steps.push_back(step);
        return _trial.Do(step);
    }

    bool TapOneOf(const CardList& cards) {
        if (cards.empty()) return Do({Kind::Draw});
        return Do({Kind::TapCard, PickFrom(_dice, cards)->UnicalCardIdx});
    }

    /// Undo while the action's cards still fly or turn.
    bool UndoInFlight() { return Do({Kind::Wait, _dice.Range(0, 30)}) && Undo() && Do({Kind::Rest}); }

    bool UndoInARow() {
        for (int undos = _dice.Range(1, 5); undos > 0; --undos) {
            if (!Undo()) return false;
            // A press while the last undo still runs, or at rest.
            if (!Do(Chance(_dice, 25) ? TrialStep{Kind::Wait, _dice.Range(1, 12)} : TrialStep{Kind::Rest})) {
                return false;
            }
        }
        return Do({Kind::Rest});
    }

    /// Now and then a tap while the undo still brings its cards back, on a rope card if there is one.
    bool Undo() {
        if (!Do({Kind::Undo})) return false;
        if (!Chance(_dice, 30)) return true;
        if (!Do({Kind::Wait, _dice.Range(1, 30)})) return false;
        CardList ropes = Trial::Board().GetCardsByType(CardTypes::Rope);
        std::erase_if(ropes, [](const Ref<Card>& rope) { return !rope->UpperCard; });
        return TapOneOf(ropes.empty() || Chance(_dice, 30) ? Trial::Board().FindUpperCards() : ropes);
    }

    Trial& _trial;
    UndoTrialRun& _run;
    Random _dice;
};

}  // namespace

namespace {

bool HasValue(Kind kind) {
    return kind == Kind::TapCard || kind == Kind::TapLocker || kind == Kind::Wait;
}

}  // namespace

std::string ToText(const UndoTrialRun& run) {
    std::string text = fmt::format("{} {} {}", run.level, run.seed, run.withBoosters ? "b" : "-");
    for (const TrialStep& step : run.steps) {
        text += fmt::format(" {}", static_cast<char>(step.kind));
        if (HasValue(step.kind)) text += std::to_string(step.value);
    }
    return text;
}

std::optional<UndoTrialRun> UndoTrialRunFromText(std::string_view text) {
    std::istringstream words{std::string(text)};
    UndoTrialRun run;
    std::string boosters;
    if (!(words >> run.level >> run.seed >> boosters) || (boosters != "b" && boosters != "-")) return std::nullopt;
    run.withBoosters = boosters == "b";
    static constexpr std::string_view kKinds = "tkdjuwr";
    for (std::string word; words >> word;) {
        if (kKinds.find(word[0]) == std::string_view::npos) return std::nullopt;
        TrialStep step{static_cast<Kind>(word[0])};
        const char* end = word.data() + word.size();
        if (HasValue(step.kind) != (word.size() > 1)) return std::nullopt;
        if (HasValue(step.kind) && std::from_chars(word.data() + 1, end, step.value).ptr != end) return std::nullopt;
        run.steps.push_back(step);
    }
    return run;
}

UndoTrialOutcome ReplayUndoTrial(const std::string& folder, const UndoTrialRun& run) {
    Trial trial(folder, run);
    for (const TrialStep& step : run.steps) {
        if (!trial.Do(step)) break;
    }
    trial.Do({Kind::Rest});
    return trial.Result;
}

UndoTrialOutcome PlayUndoTrial(const std::string& folder, UndoTrialRun& run, int actions) {
    Trial trial(folder, run);
    TrialPlayer player(trial, run);
    while (trial.Result.actions < actions && player.Act()) {
    }
    return trial.Result;
}

UndoTrialRun ShrinkUndoTrial(const std::string& folder, UndoTrialRun run, int maxReplays) {
    // Whole actions go or stay, each with the waits, the undos and the rests that follow it.
    std::vector<std::vector<TrialStep>> actions;
    for (const TrialStep& step : run.steps) {
        const bool isAction = step.kind != Kind::Wait && step.kind != Kind::Rest && step.kind != Kind::Undo;
        if (isAction || actions.empty()) actions.emplace_back();
        actions.back().push_back(step);
    }
    const auto runOf = [&run](const std::vector<std::vector<TrialStep>>& kept) {
        UndoTrialRun shorter{.level = run.level, .seed = run.seed, .withBoosters = run.withBoosters, .steps = {}};
        for (const auto& action : kept) shorter.steps.insert(shorter.steps.end(), action.begin(), action.end());
        return shorter;
    };
    int replays = 0;
    const auto fails = [&](const UndoTrialRun& candidate) {
        ++replays;
        return !ReplayUndoTrial(folder, candidate).fault.empty();
    };
    // Halves, then quarters and so on, as delta debugging does.
    for (std::size_t parts = 2; actions.size() >= 2 && replays < maxReplays;) {
        const std::size_t chunk = (actions.size() + parts - 1) / parts;
        bool cut = false;
        for (std::size_t from = 0; from < actions.size() && replays < maxReplays; from += chunk) {
            auto kept = actions;
            kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(from),
                       kept.begin() + static_cast<std::ptrdiff_t>(std::min(from + chunk, kept.size())));
            if (fails(runOf(kept))) {
                actions = std::move(kept);
                parts = std::max<std::size_t>(parts - 1, 2);
                cut = true;
                break;
            }
        }
        if (cut) continue;
        if (parts >= actions.size()) break;
        parts = std::min(actions.size(), parts * 2);
    }
    // Then single steps within what is left: a rest or an undo too many.
    UndoTrialRun shortest = runOf(actions);
    for (std::size_t step = shortest.steps.size(); step-- > 0 && replays < maxReplays;) {
        UndoTrialRun shorter = shortest;
        shorter.steps.erase(shorter.steps.begin() + static_cast<std::ptrdiff_t>(step));
        if (fails(shorter)) shortest = std::move(shorter);
    }
    return shortest;
}

}  // namespace lake
