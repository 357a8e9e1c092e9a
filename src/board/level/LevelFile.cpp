/*
 * Turns the XML text of a level into a `LevelFile`, and derives a card's kind and first face from
 * its image name. `ParseLevelFile` reads the root's attributes and hands each `Object` child to
 * `ReadCard`, which picks a reader by attribute name. The readers of numbers, scales and positions
 * assert on bad text and fall back to a default, so one bad value doesn't lose the level. The two
 * lookups by name search for parts of it, and the order of their tests matters.
 */
#include "board/level/LevelFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "board/cards/CardNames.h"
#include "core/util/Utility.h"
#include "platform/base/Xml.h"

namespace lake {

namespace {

/// Colour cards and two-value cards stand out by their size.
constexpr float kLargeScale = 1.1f;
/// Far beyond any level's closed pile, and few enough to deal as the level starts.
constexpr int kLargestDeck = 100;

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

int ReadInt(std::string_view text) {
    const std::optional<int> value = Utility::ParseInt(text);
    Utility::myassert(value.has_value());
    return value.value_or(0);
}

// Cuts the fraction off, so 90.6 gives 90. The range is checked first because converting a double
// that doesn't fit an int is undefined; NaN fails the check too.
int ReadAngle(std::string_view text) {
    const std::optional<double> value = Utility::ParseNumber(text);
    const bool isValid = value && std::abs(*value) <= std::numeric_limits<int>::max();
    return Utility::myassert(isValid) ? static_cast<int>(*value) : 0;
}

// Keeps what lies between the last backslash and `.png`: `cards\card_lock.png` gives `card_lock`.
// Without a backslash or an ending, that side is left uncut.
std::string ReadImageName(std::string_view path) {
    if (const std::size_t folderEnd = path.rfind('\\'); folderEnd != std::string_view::npos) {
        path.remove_prefix(folderEnd + 1);
    }
    return std::string(path.substr(0, path.find(".png")));
}

// None, rather than a zero scale, lets `ReadCard` keep the card's default.
std::optional<Vec2> ReadScale(std::string_view text) {
    const std::vector<std::string> parts = SplitName(text, ' ');
    if (!Utility::myassert(parts.size() == 2)) return std::nullopt;
    const std::optional<double> x = Utility::ParseNumber(parts[0]);
    const std::optional<double> y = Utility::ParseNumber(parts[1]);
    if (!Utility::myassert(x && y)) return std::nullopt;
    return Vec2(*x, *y);
}

/// The file counts from the top left, downwards.
Vec2 ReadPosition(std::string_view text, int designWidth, int designHeight) {
    const std::vector<std::string> parts = SplitName(text, ' ');
    if (!Utility::myassert(parts.size() == 2)) return {};
    // On a 1000 by 600 design the corner is (-500, 300), and "100 50" becomes (-400, 250): x is
    // added and y subtracted. For an odd height, the subtraction gives the upper half the extra
    // unit.
    const Vec2 topLeft(-(designWidth / 2), designHeight - designHeight / 2);
    return topLeft + Vec2(ReadInt(parts[0]), ReadInt(parts[1])) * Vec2(1, -1);
}

CardFromXmlInfo ReadCard(const XmlElement& element, int designWidth, int designHeight) {
    CardFromXmlInfo card;
    // Attributes may come in any order. Unknown ones are skipped, and missing ones leave the
    // defaults of `CardFromXmlInfo`.
    for (const auto& [name, value] : element.attributes) {
        if (name == "image") card.Name = ReadImageName(value);
        if (name == "render_queue") card.RenderQueue = ReadInt(value);
        if (name == "angle") card.Angle = ReadAngle(value);
        if (name == "scale") card.Scale = ReadScale(value).value_or(card.Scale);
        if (name == "center_pos") card.Pos = ReadPosition(value, designWidth, designHeight);
        if (name == "command_2") card.BombHealthCount = ReadInt(value);
    }
    return card;
}

}  // namespace

std::string LevelFilePath(int levelId) {
    return fmt::format("levels/level_{}.xml", levelId);
}

std::optional<LevelFile> ParseLevelFile(std::string_view text, int designWidth, int designHeight) {
    const XmlResult xml = ParseXml(text);
    if (!xml) return std::nullopt;

    LevelFile level;
    if (const std::string* names = xml.root.Find("force_opened_deck_cards")) {
        level.forcedDeckCards = SplitName(*names, ' ');
    }
    if (const std::string* count = xml.root.Find("deck_cards_count")) {
        const int read = ReadInt(*count);
        // Only the upper end is limited: 150 is asserted and becomes 100, while zero and negative
        // counts pass through with their meaning of a default size.
        level.deckCardsCount = Utility::myassert(read <= kLargestDeck) ? read : kLargestDeck;
    }
    for (const XmlElement& child : xml.root.children) {
        if (child.name == "Object") level.cards.push_back(ReadCard(child, designWidth, designHeight));
    }
    // An unstable sort could change which of two cards with the same `RenderQueue` comes first.
    std::ranges::stable_sort(level.cards, {}, &CardFromXmlInfo::RenderQueue);
    return level;
}

CardTypes GetCardTypeByName(std::string_view cardNameFromXml) {
    // The first that is found anywhere in the name decides.
    static constexpr std::array<std::pair<std::string_view, CardTypes>, 13> kKinds{{
        {"up", CardTypes::Up},
        {"down", CardTypes::Down},
        {"add_cards", CardTypes::Adding},
        {"card_lock", CardTypes::Lock},
        {"card_key", CardTypes::Key},
        {"random_card_rope", CardTypes::Rope},
        {"random_card_combination", CardTypes::Combination},
        {"random_card_bomb", CardTypes::Bomb},
        {"random_card_victim", CardTypes::Victim},
        {"card_red", CardTypes::Red},
        {"card_black", CardTypes::Black},
        {"random_card_double", CardTypes::Double},
        {"random_card_open_close", CardTypes::OpenClose},
    }};
    // Names such as `random_card` and `random_card_opened` match no entry and end as `Simple`. A
    // new entry must stand before any other whose text could also occur in its names.
    for (const auto& [part, type] : kKinds) {
        if (Has(cardNameFromXml, part)) return type;
    }
    return CardTypes::Simple;
}

CardFace GetCardFaceByName(std::string_view cardNameFromXml) {
    using enum CardFace::Source;
    const auto has = [&](std::string_view part) { return Has(cardNameFromXml, part); };
    const std::string name(cardNameFromXml);

    // Compared as a whole and before the general `random_card` test, which would deal it face
    // down.
    if (name == "random_card_opened") return {.source = Pool, .faceUp = true};
    if (has("random_card_double") || has("random_open_close")) return {.source = DoublePool, .scale = kLargeScale};
    // Must come before the `random_card` test, or the card would get a face from the pool instead
    // of its own name.
    if (has("random_card_combination")) return {.name = name};
    // Catches the remaining random kinds, so `random_card_bomb` gets a pool face and lies face
    // down.
    if (has("random_card")) return {.source = Pool};
    // The name stays whole, with any number in it, while the colour cards below are cut to their
    // bare name.
    if (has("add_cards") || has("card_key") || has("card_lock")) return {.name = name};
    if (has("card_red")) return {.name = "card_red", .scale = kLargeScale};
    if (has("card_black")) return {.name = "card_black", .scale = kLargeScale};
    // Whatever is left names its own face and lies open from the start.
    return {.name = name, .faceUp = true};
}

}  // namespace lake
