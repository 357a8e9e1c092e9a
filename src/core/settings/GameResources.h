#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/profile/ItemViewType.h"
#include "core/settings/CardTypes.h"
#include "core/settings/GameEconomyData.h"
#include "platform/render/atlas/Sprite.h"
#include "platform/scene/Component.h"

namespace lake {

class LocationIconData;

/// The sprites, templates and prices that many screens share.
class GameResources final : public Component {
public:
    static GameResources& Instance();

    /// By card name, or "card_shadow". Asserts and gives null when there is none.
    [[nodiscard]] SpriteRef GetCardSpriteByName(std::string_view sprName) const;
    [[nodiscard]] SpriteRef GetCardBackSprite() const;
    // These three give null, in silence, when there is none.
    [[nodiscard]] SpriteRef GetCardBackSpriteByType(CardTypes type) const;
    [[nodiscard]] SpriteRef GetRegionIconByName(std::string_view name) const;
    [[nodiscard]] SpriteRef GetCardIconByName(std::string_view name) const;

    [[nodiscard]] GameEconomyData& GetPricesData() { return _gameEconomyData; }
    /// The price of one more, which for an undo depends on the running level.
    [[nodiscard]] int GetBoosterPrice(ItemViewType type, int startCoeff, int levelId) const;

    [[nodiscard]] LocationIconData& GetLocationIconData() const { return *_locationIconData; }
    /// Template paths.
    [[nodiscard]] const std::string& BuildParticlesTemplate() const { return _buildParticlesTemplate; }
    [[nodiscard]] const std::string& FlyAfterBuildParticlesTemplate() const { return _flyAfterBuildParticlesTemplate; }

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    /// What the sprites' names begin with.
    std::string _cardsSet1;
    std::string _regions;
    std::string _cardIcons;
    std::map<CardTypes, SpriteRef> _cardBackgrounds;
    GameEconomyData _gameEconomyData;
    std::shared_ptr<LocationIconData> _locationIconData;
    std::string _buildParticlesTemplate;
    std::string _flyAfterBuildParticlesTemplate;
};

}  // namespace lake
