/*
 * Helpers that put a small level in place of a real one and play it by taps. The ways to deal all
 * end in DealText, which restarts the game on the given XML and returns once a deck card lies
 * open. The tapping helpers then wait for a fixed time, so that a test can look at the board
 * straight afterwards.
 */
#include "board/markers/SpecialCardsTest.h"

#include "meta/hub/MenuBoard.h"
#include "platform/base/Files.h"
#include "platform/desktop/Paths.h"
#include "platform/scene/Node.h"

namespace lake {

namespace {

constexpr int kLevel = 6;

}  // namespace

void SpecialCardsTest::Deal(std::string_view level, const std::function<void()>& prepare) {
    const std::string file = fmt::format("{}/../tests/board/levels/{}.xml", SourceContentFolder(), level);
    DealText(ReadFile(file).value_or(""), prepare);
}

void SpecialCardsTest::DealCards(std::string_view objects, const std::function<void()>& prepare) {
    DealText(fmt::format(R"(<Level deck_cards_count="20" force_opened_deck_cards="4_clubs">{}</Level>)", objects),
             prepare);
}

void SpecialCardsTest::DealText(const std::string& text, const std::function<void()>& prepare) {
    // The level text has to be in place before the game starts and reads it. A failed ASSERT_TRUE
    // below leaves just this method, and the calling test goes on.
    Stop();
    AddContent(LevelFilePath(kLevel), text);
    Start(ProfileAtLevel(kLevel));
    // Plenty for Undo and for PlayToWin, which takes at most one joker in each of its 80 turns.
    Profile().SetItemCountByType(ItemViewType::Undo, 500);
    Profile().SetItemCountByType(ItemViewType::Joker, 500);
    if (prepare) prepare();
    Menu()->StartGameMode(false);
    ASSERT_TRUE(WaitUntil([] { return Piles().OpenedDeckCard() && !Board().ActionMagnet; }));
    Wait(1);
}

std::string SpecialCardsTest::CardXml(std::string_view image, int x, int y, int rank) {
    return fmt::format(R"(<Object image="{}" center_pos="{} {}" render_queue="{}"/>)", image, x, y, rank);
}

std::string SpecialCardsTest::RowXml(const std::vector<std::string>& images, int y) {
    std::string xml;
    // Three images land at x = 110, 280 and 450.
    for (int i = 0; const std::string& image : images) xml += CardXml(image, 110 + 170 * i++, y);
    return xml;
}

Card& SpecialCardsTest::CardNamed(std::string_view name) {
    const CardList& cards = Board().AllCards();
    const auto found = std::ranges::find_if(cards, [name](const auto& card) { return card->ImageStr == name; });
    // For an unknown name the index equals the size, which at() refuses, where dereferencing the
    // end would be undefined.
    return *cards.at(static_cast<std::size_t>(found - cards.begin()));
}

void SpecialCardsTest::TapCard(const Card& card, double seconds) const {
    Game().Tap(card.GetNode().Position());
    Wait(seconds);
}

void SpecialCardsTest::Draw(double seconds) const {
    Game().Tap(Piles().GetUpperCard()->Position());
    Wait(seconds);
}

void SpecialCardsTest::Undo(double seconds) const {
    Tap("ButtonUndo");
    Wait(seconds);
}

// Keys go first, then whatever else can be played. With no move left it takes a joker, or draws if
// one lies open already. The limit on turns ends a level that cannot be won, and the check for a
// win then fails.
void SpecialCardsTest::PlayToWin() const {
    constexpr int kMaxTurns = 80;
    for (int turn = 0; turn < kMaxTurns && Board().IsInPlay(); ++turn) {
        CardList moves = Board().GetCardsByType(CardTypes::Key, {.skipOverlap = true});
        if (moves.empty()) moves = Board().GetAvailableMoves(false);
        if (!moves.empty()) {
            TapCard(*moves.front(), 2);
        } else if (OpenName() == kJokerName) {
            Draw();
        } else {
            Tap("ButtonBoosterJoker");
            Wait(1);
        }
    }
    EXPECT_TRUE(IsWon());
}

}  // namespace lake
