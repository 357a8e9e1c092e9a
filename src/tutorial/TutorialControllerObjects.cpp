/*
 * Turns the object names written in a tutorial step into nodes on screen. The object to tap is
 * looked for on the board, then in the menu, then in the open dialogs, and the first node found is
 * returned. The objects to focus on are looked for on the board only, where one name can stand for
 * several cards. Nothing is cached, so every call searches anew and sees what is there at that
 * moment.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "levelflow/end/LoseDialog.h"
#include "levelflow/start/LevelStartDialog.h"
#include "meta/building/BuildingDialog.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Node.h"
#include "tutorial/TutorialController.h"

namespace lake {

namespace {

// Only the cards listed here can be named by a step as its object to tap. A step that asks for
// another card needs its name added, or `FindOnBoard` returns null without asking the board.
constexpr std::array<std::string_view, 16> kScriptedCards{
    "2_clubs",  "2_spades",   "3_diamonds", "3_hearts",    "4_clubs",        "4_diamonds",  "5_hearts",     "6_clubs",
    "7_spades", "8_diamonds", "9_spades",   "10_diamonds", "queen_diamonds", "king_spades", "ace_diamonds", "joker"};

// Names for whole kinds of cards, used for focus only; `GetObjectForInteraction` doesn't know
// them.
constexpr std::array<std::pair<std::string_view, CardTypes>, 12> kFocusKinds{{
    {"UpCard", CardTypes::Up},
    {"DownCard", CardTypes::Down},
    {"AddCard", CardTypes::Adding},
    {"LockCard", CardTypes::Lock},
    {"RopeCard", CardTypes::Rope},
    {"RedCard", CardTypes::Red},
    {"BlackCard", CardTypes::Black},
    {"DoubleCard", CardTypes::Double},
    {"OpenCloseCard", CardTypes::OpenClose},
    {"VictimCard", CardTypes::Victim},
    {"CombinationCard", CardTypes::Combination},
    {"BombCard", CardTypes::Bomb},
}};

// Null means either that the name is not one of the board's or that its object is absent now. The
// caller treats both alike and looks in the next place.
Node* FindOnBoard(GameBoard& board, std::string_view name) {
    if (name == "OpenCardOfDeck") return board.OpenCardOfDeck();
    if (name == "UndoButton") return board.GetUndoButton();
    if (name == "Deck") return board.GetDeckObject();
    if (name == "EndTurnButton") return board.GetEndTurnButton();
    if (name == "JokerButton") return board.GetJokerButton();
    if (name == "Rocket") return board.GetCardLockerByType(LockerType::Rocket);
    if (std::ranges::count(kScriptedCards, name) > 0) return board.GetCardObjectByName(name, true);
    return nullptr;
}

Node* FindInMenu(MenuBoard& menu, std::string_view name) {
    if (name == "OpenLevelStartButton") return menu.GetOpenStartLevelButton();
    if (name == "StartBuildButton") return menu.GetStartBuildButton();
    if (name == "GeneratorCoinsButton") return menu.GetGeneratorCoinsButton();
    return nullptr;
}

Node* FindInDialogs(std::string_view name) {
    // Each dialog may be absent, so its name is compared only once the dialog is found. With no
    // building dialog open, "BuildButton" passes through the other checks and ends as null.
    const auto* building = Dialogs().GetDialogByType<BuildingDialog>(DialogType::Building);
    if (building && name == "BuildButton") return building->GetButtonBuildObjectByIndex(0);
    const auto* lose = Dialogs().GetDialogByType<LoseDialog>(DialogType::Lose);
    if (lose && name == "ButtonBuy") return lose->GetButtonBuy();

    auto* levelStart = Dialogs().GetDialogByType<LevelStartDialog>(DialogType::LevelStart);
    if (!levelStart) return nullptr;
    if (name == "StartGameButton") return levelStart->GetStartGameButton();
    if (name == "BetMultiplier") return levelStart->GetBetMultiplier();
    if (name == "JokerBooster") return levelStart->GetJokerBooster();
    if (name == "RocketBooster") return levelStart->GetRocketBooster();
    if (name == "ShieldBooster") return levelStart->GetShieldBooster();
    return nullptr;
}

// Makes an absent object an empty list, not a list with a null in it.
std::vector<Ref<Node>> ListOf(Node* node) {
    return node ? std::vector<Ref<Node>>{node} : std::vector<Ref<Node>>{};
}

}  // namespace

Node* TutorialController::GetObjectForInteraction() const {
    if (!CurrentStep()) return nullptr;
    const std::string& name = CurrentStep()->ObjectForInteraction;
    // The three groups of names don't overlap, so the order of the searches doesn't change the
    // result. The board and the menu are dereferenced whatever the name is, so both must exist.
    if (Node* object = FindOnBoard(*LevelBoard(), name)) return object;
    if (Node* object = FindInMenu(*Menu(), name)) return object;
    return FindInDialogs(name);
}

std::vector<Ref<Node>> TutorialController::GetObjectForFocus() const {
    if (!CurrentStep()) return {};
    const std::string& name = CurrentStep()->ObjectForFocus;
    GameBoard& board = *LevelBoard();
    if (name == "OpenCardOfDeck") return ListOf(board.OpenCardOfDeck());
    if (name == "ComboBar") return ListOf(board.GetComboBard());
    if (name == "Shield") return ListOf(board.GetShield());
    for (const auto& [kindName, kind] : kFocusKinds) {
        // The one case that can give several nodes.
        if (name == kindName) return board.GetCardMarkerObjectByType(kind);
    }
    // Reached by an empty or unknown name too, which then focuses on nothing.
    return {};
}

}  // namespace lake
