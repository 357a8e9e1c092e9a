/*
 * Hands out the card, region and icon sprites, particle template paths and booster prices that
 * screens share. Bind fills in the name prefixes and card backs, and OnCreate loads the economy
 * and the location icons. Most sprite lookups join a bound prefix to a short name, while prices
 * are passed on to the economy data.
 */
#include "core/settings/GameResources.h"

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "meta/map/LocationIconData.h"
#include "platform/scene/Bindings.h"

namespace lake {
namespace {

// Returned after the failed assertion in GetBoosterPrice for a type without a case, so the caller
// still gets a number.
constexpr int kPriceOfUnknownBooster = 1000;

// Asks HasSprite first, so a name that doesn't exist gives null and never reaches LoadSprite.
SpriteRef FindSprite(const std::string& prefix, std::string_view name) {
    const std::string fullName = prefix + std::string(name);
    return HasSprite(fullName) ? LoadSprite(fullName) : nullptr;
}

}  // namespace

GameResources& GameResources::Instance() {
    return Main().GetGameResources();
}

void GameResources::Bind(Bindings& bindings) {
    bindings.Value("cardsSet1", _cardsSet1);
    bindings.Value("regions", _regions);
    bindings.Value("cardIcons", _cardIcons);
    // The position in kCardTypeNames is cast to the CardTypes value, so the names and the enum
    // must keep the same order.
    for (std::size_t type = 0; type < kCardTypeNames.size(); ++type) {
        bindings.Value(fmt::format("back{}", kCardTypeNames[type]), _cardBackgrounds[static_cast<CardTypes>(type)]);
    }
    bindings.TemplatePath("buildParticlesTemplate", _buildParticlesTemplate);
    bindings.TemplatePath("flyAfterBuildParticlesTemplate", _flyAfterBuildParticlesTemplate);
}

void GameResources::OnCreate() {
    _gameEconomyData = GameEconomyData::Load();
    _locationIconData = std::make_shared<LocationIconData>();
    _locationIconData->Init();
}

SpriteRef GameResources::GetCardSpriteByName(std::string_view sprName) const {
    // Only card set 1 has a prefix to search. With another CardSetId the lookup is skipped and the
    // assertion below fires as for an unknown name.
    SpriteRef sprite = Profile().CardSetId == 1 ? FindSprite(_cardsSet1, sprName) : nullptr;
    if (!sprite) Utility::myassert(false, nullptr, fmt::format("Sprite {} not found!", sprName));
    return sprite;
}

SpriteRef GameResources::GetCardBackSprite() const {
    // A BackSetId of 2 asks for "card_closed_2" under the prefix of the card faces, so the rule
    // about card set 1 holds here too.
    return GetCardSpriteByName(fmt::format("card_closed_{}", Profile().BackSetId));
}

SpriteRef GameResources::GetCardBackSpriteByType(CardTypes type) const {
    const auto back = _cardBackgrounds.find(type);
    return back == _cardBackgrounds.end() ? nullptr : back->second;
}

SpriteRef GameResources::GetRegionIconByName(std::string_view name) const {
    return FindSprite(_regions, name);
}

SpriteRef GameResources::GetCardIconByName(std::string_view name) const {
    return FindSprite(_cardIcons, name);
}

int GameResources::GetBoosterPrice(ItemViewType type, int startCoeff, int levelId) const {
    switch (type) {
        case ItemViewType::Joker:
            return _gameEconomyData.GetJokerCost(startCoeff, levelId);
        case ItemViewType::Undo:
            // The undo price grows with the undos counted on the running board. Outside a level
            // the count is 0 and the board isn't asked for.
            return _gameEconomyData.GetUndoCost(startCoeff, levelId,
                                                IsInLevel() ? LevelBoard()->CurrentUndoUseCount : 0);
        case ItemViewType::StartShield:
            return _gameEconomyData.GetStartShieldCost(startCoeff, levelId);
        case ItemViewType::StartRocket:
            return _gameEconomyData.GetStartRocketCost(startCoeff, levelId);
        case ItemViewType::StartMagnet:
            return _gameEconomyData.GetStartJokerCost(startCoeff, levelId);
    }
    Utility::myassert(false);
    return kPriceOfUnknownBooster;
}

}  // namespace lake
