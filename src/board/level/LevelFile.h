#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/CardTypes.h"
#include "platform/base/Math.h"

namespace lake {

/// One card of a level file.
struct CardFromXmlInfo {
    /// The image name, which decides the card's kind and face.
    std::string Name;
    /// From the centre of the board, y up.
    Vec2 Pos{};
    Vec2 Scale{1};
    int Angle = 0;
    int RenderQueue = 1;
    int BombHealthCount = -1;
};

/// A level as its file holds it: the cards on the board and what the closed pile starts with.
struct LevelFile {
    /// The faces of the first draws.
    std::vector<std::string> forcedDeckCards;
    /// 0 or less stands for the default size.
    int deckCardsCount = -1;
    /// From the lowest to the topmost; those of one rank in the order of the file.
    std::vector<CardFromXmlInfo> cards;
};

/// Under content/.
std::string LevelFilePath(int levelId);
/// None when the text isn't well-formed. A value that can't be read is asserted, and reading goes on.
std::optional<LevelFile> ParseLevelFile(std::string_view text, int designWidth, int designHeight);

CardTypes GetCardTypeByName(std::string_view cardNameFromXml);

/// How a card of a level file gets its name and first lies on the board.
struct CardFace {
    enum class Source { Fixed, Pool, DoublePool };

    Source source = Source::Fixed;
    /// Of a fixed one.
    std::string name{};
    bool faceUp = false;
    float scale = 1;
};

CardFace GetCardFaceByName(std::string_view cardNameFromXml);

}  // namespace lake
