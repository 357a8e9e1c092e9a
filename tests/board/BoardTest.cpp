/*
 * Writes small levels as XML, hands them to the game as the profile's own level file, and plays
 * them by taps and waits. StartWithLevel goes through StartWithLevelFile and leaves the game in
 * the menu; EnterLevel then opens the board, and Play does both. The lookups by name read the live
 * board, so they need a started game.
 */
#include "board/BoardTest.h"

#include <stdexcept>

#include <fmt/format.h>

#include "drive/BoardState.h"
#include "meta/hub/MenuBoard.h"
#include "platform/base/Files.h"
#include "platform/desktop/Paths.h"

namespace lake {

std::string BoardTest::TestLevelFile(std::string_view name) {
    return ReadFile(fmt::format("{}/../tests/board/levels/{}.xml", SourceContentFolder(), name)).value_or("");
}

void BoardTest::StartWithLevelFile(std::string_view text) {
    AddContent(LevelFilePath(Player.currentLevelXml), text);
    Start(Player);
    Wait(1);
}

void BoardTest::StartWithLevel(const TestLevel& level) {
    std::string text = fmt::format(R"(<Level deck_cards_count="{}")", level.deckCount);
    if (!level.forced.empty()) text += fmt::format(R"( force_opened_deck_cards="{}")", level.forced);
    text += ">";
    for (const auto& [image, x, y, bombCount] : level.cards) {
        // Names go in unescaped, so they must hold no quotes or markup. A bare {"6_clubs"} gives
        // center_pos="540 900" and command_2="-1".
        text += fmt::format(R"(<Object image="{}" center_pos="{} {}" command_2="{}"/>)", image, x, y, bombCount);
    }
    StartWithLevelFile(text + "</Level>");
}

void BoardTest::EnterLevel() const {
    Menu()->StartGameMode(false);
    WaitForDeal();
}

void BoardTest::Play(const TestLevel& level) {
    StartWithLevel(level);
    EnterLevel();
}

void BoardTest::WaitForDeal() const {
    // A timeout here is a fatal failure, but ASSERT_TRUE leaves this method alone: the test that
    // called it runs on.
    ASSERT_TRUE(WaitUntil([] { return IsInLevel() && Piles().WasShownDeck() && !Board().ActionMagnet; }));
    Wait(1);
}

Card& BoardTest::CardNamed(std::string_view name) {
    for (const Ref<Card>& card : Board().AllCards()) {
        if (card->Name == name || card->ImageStr == name) return *card;
    }
    // The exception fails the running test, so callers can use the reference unchecked.
    throw std::runtime_error(fmt::format("no card \"{}\" on the board", name));
}

std::string BoardTest::OpenName() {
    const Card* open = Piles().OpenedDeckCard();
    return open ? open->Name : "";
}

std::vector<std::string> BoardTest::NamesOf(const CardList& cards) {
    std::vector<std::string> names;
    for (const Ref<Card>& card : cards) names.push_back(card->Name);
    return names;
}

void BoardTest::TapCard(std::string_view name, double wait) const {
    Game().Tap(TapPointOf(CardNamed(name)));
    Wait(wait);
}

void BoardTest::Draw(double wait) const {
    Game().Tap(DrawPoint());
    Wait(wait);
}

void BoardTest::Undo(double wait) const {
    Tap("ButtonUndo");
    Wait(wait);
}

}  // namespace lake
