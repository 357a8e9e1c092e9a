/*
 * Takes card names apart and applies the play rule to them as plain text, without any state.
 * `PlaysOn` picks the suits or the values of two names, and `MatchCardsName` judges them. Values
 * are compared by their places in `kCardValues`, which is treated as a ring.
 */
#include "board/cards/CardNames.h"

#include <algorithm>
#include <cstdlib>

namespace lake {

namespace {

bool IsColorWord(std::string_view word) {
    return word == "red" || word == "black";
}

/// Of a suit or a colour word; empty for anything else.
std::string_view ColorWordOf(std::string_view word) {
    if (word == "red" || word == "hearts" || word == "diamonds") return "red";
    if (word == "black" || word == "clubs" || word == "spades") return "black";
    return {};
}

/// The places in `kCardValues` that a value counts as: one, two, or none for what is no value.
std::vector<int> RanksOf(std::string_view value) {
    if (const auto* single = std::ranges::find(kCardValues, value); single != kCardValues.end()) {
        return {static_cast<int>(single - kCardValues.begin())};
    }
    if (std::ranges::find(kDoubleCardValues, value) == kDoubleCardValues.end()) return {};
    // "king-ace" gives places 11 and 12. Both halves have to be in `kCardValues`, or `front` would
    // read an empty list.
    const std::vector<std::string> halves = SplitName(value, '-');
    return {RanksOf(halves[0]).front(), RanksOf(halves[1]).front()};
}

bool AreNeighbours(int rank1, int rank2) {
    const int distance = std::abs(rank1 - rank2);
    // The second case closes the ring: the ace at 12 and the 2 at 0 are 12 apart. Equal values, at
    // distance 0, don't match.
    return distance == 1 || distance == static_cast<int>(kCardValues.size()) - 1;
}

std::string PartOfPair(std::string_view name, std::size_t index) {
    std::vector<std::string> parts = SplitName(name);
    // "joker" has one part and comes back whole for either index, which is how it still matches
    // after splitting.
    return parts.size() == 2 ? std::move(parts[index]) : std::string(name);
}

}  // namespace

std::vector<std::string> SplitName(std::string_view name, char separator) {
    // One empty piece to begin with, so an empty name gives one piece and a trailing separator
    // adds an empty one.
    std::vector<std::string> parts(1);
    for (const char character : name) {
        if (character == separator) {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

std::string ValueOfName(std::string_view name) {
    return PartOfPair(name, 0);
}

std::string SuitOfName(std::string_view name) {
    return PartOfPair(name, 1);
}

CardColor ColorOfName(std::string_view name) {
    return ColorWordOf(SuitOfName(name)) == "black" ? CardColor::Black : CardColor::Red;
}

bool MatchCardsName(std::string_view cardName1, std::string_view cardName2) {
    if (cardName1.find(kJokerName) != std::string_view::npos) return true;
    if (cardName2.find(kJokerName) != std::string_view::npos) return true;
    // "red" and "hearts" both reduce to "red" and match; a word that is no suit or colour reduces
    // to nothing and doesn't.
    if (IsColorWord(cardName1) || IsColorWord(cardName2)) return ColorWordOf(cardName1) == ColorWordOf(cardName2);

    const std::vector<int> ranks1 = RanksOf(cardName1);
    const std::vector<int> ranks2 = RanksOf(cardName2);
    // One neighbouring pair is enough: "king-ace" goes with "2" through its ace. A text that is no
    // value has no places and matches nothing.
    return std::ranges::find_first_of(ranks1, ranks2, AreNeighbours) != ranks1.end();
}

bool PlaysOn(std::string_view boardCardName, std::string_view openCardName) {
    const std::string boardSuit = SuitOfName(boardCardName);
    const std::string openSuit = SuitOfName(openCardName);
    // "card_red" splits into "card" and "red", so on "queen_hearts" the words compared are "red"
    // and "hearts".
    if (IsColorWord(boardSuit) || IsColorWord(openSuit)) return MatchCardsName(boardSuit, openSuit);
    return MatchCardsName(ValueOfName(boardCardName), ValueOfName(openCardName));
}

}  // namespace lake
