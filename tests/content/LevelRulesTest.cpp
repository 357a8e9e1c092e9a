/*
 * Holds every level file to the rules that make it playable. Level parses a file and works out
 * from the geometry which cards lie on which, and the tests ask it for sets of cards as bitsets.
 * ForEachLevel builds a fresh Level for each id and hands it to the check. The first three tests
 * judge a level by itself, while the last carries state from level to level and so needs them in
 * ascending order.
 */
#include <algorithm>
#include <bitset>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "board/cards/CardNames.h"
#include "board/level/LevelFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/Resources.h"
#include "support/GameTest.h"

namespace lake {
namespace {

/// A picture at its largest, and a collider less the least overlap that is plain to see.
const Vec2 kPicture = Vec2(150, 210) * 1.1f;
// This comes to 128 by 188, against 165 by 231 for the picture. The gap between the two sizes is
// what tells a clear overlap from a graze.
const Vec2 kClearCover = Vec2(140, 200) - Vec2(12);
/// What the two HUDs leave of the smallest screen, and the height of a tall board's band on it.
const Rect kTable{{-520, -630}, {520, 700}};
constexpr float kBandHeight = 1260;
// Half the height of 1920 that the level files are parsed with.
constexpr float kTallBeyond = 960;

constexpr int kFairBombCount = 10;
constexpr int kFirstLevelWithBoosters = 10;
constexpr std::size_t kMagnetCards = 3;

/// Cards by their places in the drawing order.
using Cards = std::bitset<128>;

// The corners go round the card. An upright card at the origin of size 100 by 200 gives (-50,
// -100), (50, -100), (50, 100) and (-50, 100).
Quad BoxOf(const CardFromXmlInfo& card, Vec2 size) {
    const float angle = static_cast<float>(card.Angle) * std::numbers::pi_v<float> / 180;
    const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * size.x / 2.f;
    const Vec2 up = Vec2(-std::sin(angle), std::cos(angle)) * size.y / 2.f;
    return {card.Pos - across - up, card.Pos + across - up, card.Pos + across + up, card.Pos - across + up};
}

float TopOf(const CardFromXmlInfo& card) {
    return std::ranges::max(BoxOf(card, kPicture), {}, [](Vec2 corner) { return corner.y; }).y;
}

float BottomOf(const CardFromXmlInfo& card) {
    // The box is symmetric about its centre, so the bottom mirrors the top: a centre at 100 and a
    // top at 215.5 give -15.5.
    return 2 * card.Pos.y - TopOf(card);
}

/// A level file, and which of its cards lie on which.
struct Level {
    explicit Level(int levelId)
        : id(levelId),
          cards(ParseLevelFile(Resources::ReadText(LevelFilePath(id)).value(), 1080, 1920).value().cards),
          over(cards.size()),
          column(cards.size()) {
        // Runs from the topmost card down, so that `over` is complete for the cards above when a
        // lower one needs it. If 2 lies on 1 and 1 on 0, then over[1] is {2} and over[0] becomes
        // {1, 2}, though 2 never touches 0. A bitset holds 128 cards, and set() throws for a place
        // beyond that.
        for (std::size_t lower = cards.size(); lower-- > 0;) {
            isTall |= std::abs(cards[lower].Pos.y) > kTallBeyond;
            Cards joined = Cards().set(lower);
            for (std::size_t upper = lower + 1; upper < cards.size(); ++upper) {
                if (!QuadsTouch(BoxOf(cards[lower], kClearCover), BoxOf(cards[upper], kClearCover))) continue;
                over[lower] |= Cards(over[upper]).set(upper);
                joined |= column[upper];
            }
            // A card may join groups that were apart until now, so the merged set goes to all
            // their members. When 1 and 2 both lie on 0 alone, each of the three ends up with {0,
            // 1, 2}.
            for (const std::size_t member : Each(joined)) column[member] = joined;
        }
    }

    [[nodiscard]] CardTypes TypeOf(std::size_t card) const { return GetCardTypeByName(cards[card].Name); }

    [[nodiscard]] Cards Where(const std::function<bool(std::size_t)>& holds) const {
        Cards found;
        for (std::size_t card = 0; card < cards.size(); ++card) found[card] = holds(card);
        return found;
    }
    [[nodiscard]] Cards Of(CardTypes type) const {
        return Where([&](std::size_t card) { return TypeOf(card) == type; });
    }
    [[nodiscard]] Cards Named(std::string_view name) const {
        return Where([&](std::size_t card) { return cards[card].Name == name; });
    }
    /// When play begins.
    [[nodiscard]] Cards Free() const {
        // On a tall board a card also has to reach no higher than the band that starts at the
        // lowest card's foot. With the foot at -1500, tops must stay below -240. The level must
        // have at least one card.
        const float foot = BottomOf(std::ranges::min(cards, {}, BottomOf));
        return Where(
            [&](std::size_t i) { return over[i].none() && (!isTall || TopOf(cards[i]) < foot + kBandHeight); });
    }
    // Stops at the number of cards, which drops the surplus bits that an inverted set has beyond
    // them.
    [[nodiscard]] std::vector<std::size_t> Each(const Cards& set) const {
        std::vector<std::size_t> places;
        for (std::size_t card = 0; card < cards.size(); ++card) {
            if (set[card]) places.push_back(card);
        }
        return places;
    }

    // The order of these members matters: the constructor needs `id` to read `cards`, and then the
    // size of `cards` for the two lists below.
    int id;
    std::vector<CardFromXmlInfo> cards;
    /// For each card, all that must leave before it is free, and the group of touching cards that it is part of.
    std::vector<Cards> over;
    std::vector<Cards> column;
    bool isTall = false;
};

/// Whether a covered card is left that is second or third from the top of its column, or fourth or more from below.
bool RocketFindsACard(const Level& level, const Cards& carriers, const Cards& taken) {
    return std::ranges::any_of(level.Each(carriers & ~taken), [&](std::size_t card) {
        const Cards column = level.column[card] & ~taken;
        // Shifting away this card and all below it leaves those drawn above. In the column {2, 5,
        // 9}, card 5 has one above it, and 3 - 1 = 2 is its place counted from below.
        const std::size_t above = (column >> (card + 1)).count();
        const bool isCovered = level.isTall || (level.over[card] & ~taken).any();
        return isCovered && (above == 1 || above == 2 || column.count() - above > 3);
    });
}

/// All that must come into sight before the card can leave.
Cards NeededBy(const Level& level, std::size_t card) {
    const Cards locksAndKeys = level.Of(CardTypes::Lock) | level.Of(CardTypes::Key);
    Cards needed = Cards().set(card);
    // Repeats until a round adds nothing. The set can only grow, so this ends. One card brings in
    // what lies on it, a lock or a key brings in all locks and keys, and a rope card brings in
    // those of the same name, and each of these may have cards on it in turn.
    for (Cards before; needed != before;) {
        before = needed;
        for (const std::size_t other : level.Each(before)) {
            needed |= level.over[other];
            if (locksAndKeys[other]) needed |= locksAndKeys;
            if (level.TypeOf(other) == CardTypes::Rope) needed |= level.Named(level.cards[other].Name);
        }
    }
    return needed;
}

class LevelRulesTest : public GameTest {
protected:
    void SetUp() override { Start(ProfileAtLevel(2)); }

    static void ForEachLevel(const std::function<void(const Level&)>& check) {
        for (int id = 1; id <= User::MaxCountLevelXml; ++id) {
            SCOPED_TRACE(LevelFilePath(id));
            // An assertion or a return inside the check leaves just this level, and the following
            // ones are still looked at.
            check(Level(id));
        }
    }
};

TEST_F(LevelRulesTest, CardsOverlapClearlyOrStayApartAndClearOfTheHud) {
    ForEachLevel([](const Level& level) {
        for (std::size_t lower = 0; lower < level.cards.size(); ++lower) {
            const Quad picture = BoxOf(level.cards[lower], kPicture);
            for (const Vec2& corner : picture) {
                // A tall board is higher than the table by nature, so just the sideways position
                // counts there. The factor lets a corner that lies exactly on the edge pass in
                // spite of rounding.
                const Vec2 point(corner.x, level.isTall ? 0 : corner.y);
                EXPECT_TRUE(kTable.Contains(point * 0.999f)) << "card " << lower << " lies under the HUD or off screen";
            }
            for (std::size_t upper = lower + 1; upper < level.cards.size(); ++upper) {
                // Two upright cards at the same height overlap clearly when less than 128 apart
                // and stay clear when more than 165 apart. At 150 they graze, which fails unless
                // other cards link the lower to the upper.
                EXPECT_TRUE(level.over[lower][upper] || !QuadsTouch(picture, BoxOf(level.cards[upper], kPicture)))
                    << "card " << upper << " grazes card " << lower;
            }
        }
    });
}

TEST_F(LevelRulesTest, EveryCardIsWellNamedAndCanBeCleared) {
    ForEachLevel([](const Level& level) {
        EXPECT_EQ(level.Of(CardTypes::Lock).count(), level.Of(CardTypes::Key).count());
        EXPECT_TRUE((level.Of(CardTypes::Adding) & level.Free()).none()) << "an adding card goes off in the deal";
        EXPECT_FALSE(level.isTall && level.Of(CardTypes::Combination).any()) << "it may ask for cards out of sight";

        // Cards that leave only together with others or on a condition. None may lie over another
        // of them, directly or through other cards, or the two could block each other for good.
        const Cards waiting = level.Of(CardTypes::Lock) | level.Of(CardTypes::Key) | level.Of(CardTypes::Rope) |
                              level.Of(CardTypes::Combination);
        for (const std::size_t card : level.Each(waiting)) {
            EXPECT_TRUE((level.over[card] & waiting).none())
                << "card " << card << " may wait for one that waits for it";
        }
        for (std::size_t card = 0; card < level.cards.size(); ++card) {
            const CardFromXmlInfo& info = level.cards[card];
            const CardFace face = GetCardFaceByName(info.Name);
            // Other cards get their face later or lie face down, so their names need no sprite.
            if (face.source == CardFace::Source::Fixed && face.faceUp) {
                EXPECT_TRUE(GameResources::Instance().GetCardSpriteByName(info.Name));
            }
            if (level.TypeOf(card) == CardTypes::Rope) {
                // The expression has to match the whole name, which allows three ropes in a level,
                // each with exactly two ends.
                EXPECT_THAT(info.Name, testing::MatchesRegex("random_card_rope_[123]"));
                EXPECT_EQ(level.Named(info.Name).count(), 2) << info.Name;
            }
            EXPECT_TRUE(level.TypeOf(card) != CardTypes::Bomb || info.BombHealthCount >= kFairBombCount);
            if (!level.isTall) continue;
            for (const std::size_t needed : level.Each(NeededBy(level, card))) {
                // The card and everything it waits for must fit into the band at once. For an
                // upright card at height 0 the bottom is -115.5, so an upright card that it needs
                // must have its centre below 1029.
                EXPECT_LT(TopOf(level.cards[needed]) - BottomOf(info), kBandHeight) << "card " << card << " is stuck";
            }
        }
    });
}

TEST_F(LevelRulesTest, TheMagnetAndTheRocketAlwaysFindTheirCards) {
    ForEachLevel([](const Level& level) {
        if (level.id < kFirstLevelWithBoosters) return;
        const std::vector<std::size_t> plain = level.Each(level.Free() & level.Of(CardTypes::Simple));
        // Leaves at least one plain free card after the magnet, and makes sure that the fill below
        // stays inside the list.
        ASSERT_GT(plain.size(), kMagnetCards);

        const Cards carriers = (level.Of(CardTypes::Simple) | level.Of(CardTypes::Double)) & ~level.Named(kJokerName);
        EXPECT_TRUE(RocketFindsACard(level, carriers, {}));
        std::vector<bool> isTaken(plain.size());
        // The chosen places come first, which is the highest arrangement, so stepping down with
        // prev_permutation visits every choice of three. Five plain cards give ten choices.
        // Started from another arrangement, it would miss some.
        std::fill_n(isTaken.begin(), kMagnetCards, true);
        do {
            Cards taken;
            for (std::size_t i = 0; i < plain.size(); ++i) taken[plain[i]] = isTaken[i];
            ASSERT_TRUE(RocketFindsACard(level, carriers, taken)) << "after the magnet";
        } while (std::prev_permutation(isTaken.begin(), isTaken.end()));
    });
}

TEST_F(LevelRulesTest, EachKindComesInOnALevelOfItsOwnAndKeepsComingBack) {
    // Kinds that come in pairs count as one new kind when they first appear together.
    const std::map<CardTypes, CardTypes> partners{
        {CardTypes::Down, CardTypes::Up}, {CardTypes::Black, CardTypes::Red}, {CardTypes::Key, CardTypes::Lock}};
    // `Simple` stands for the joker here.
    std::map<CardTypes, int> lastSeen;
    int lastTall = 0;
    std::set<std::string> files;
    ForEachLevel([&](const Level& level) {
        std::set<CardTypes> newKinds;
        for (const std::size_t card : level.Each(~level.Of(CardTypes::Simple) | level.Named(kJokerName))) {
            const CardTypes kind = level.TypeOf(card);
            // An unseen kind starts at 0, so just its first card in the first level that has it
            // gets past this line. Every later card still updates the level.
            if (std::exchange(lastSeen[kind], level.id) > 0) continue;
            newKinds.insert(partners.contains(kind) ? partners.at(kind) : kind);
            EXPECT_TRUE(kind == CardTypes::Adding || level.Free()[card]) << "its tutorial shows a covered card";
            EXPECT_TRUE(level.id <= 80 && !level.isTall);
        }
        EXPECT_LE(newKinds.size(), 1);
        // The current level is already entered, so a kind last seen on level 30 has to be back by
        // level 56.
        for (const auto& [kind, id] : lastSeen) EXPECT_LE(level.id - id, 25) << "kind " << static_cast<int>(kind);

        if (level.isTall) lastTall = level.id;
        // The first tall board is due by level 40. After that a tall level 40 calls for the next
        // by level 53.
        EXPECT_LE(level.id - lastTall, lastTall == 0 ? 39 : 12) << "a tall board is due";
        EXPECT_TRUE(files.insert(Resources::ReadText(LevelFilePath(level.id)).value()).second) << "it is a copy";
    });
    // Both halves of a pair count here, and so does the joker.
    EXPECT_EQ(lastSeen.size(), 14);
}

}  // namespace
}  // namespace lake
