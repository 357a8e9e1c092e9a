#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "meta/building/BuildObjectManager.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/hub/MenuBoard.h"
#include "platform/base/Parse.h"
#include "support/GameTest.h"

namespace lake {

/// The whole game on its menu, with locations of the test's own where the real ones would be too much.
class MenuTest : public GameTest {
protected:
    /// A player at level 11, past the reminder on Play and before any event, with those objects built.
    static UserSaveData Builder(int stars, int location = 1, std::string_view builtObjects = {}) {
        UserSaveData profile = ProfileAtLevel(11);
        profile.stars = stars;
        profile.currentLocationId = location;
        for (const std::string_view name : SplitWords(builtObjects)) {
            profile.flags.push_back({fmt::format("{}_{}", location, name), "True"});
        }
        return profile;
    }

    /// Replaces a location by independent objects called "a", "b", ... with these prices.
    void AddLocation(int location, std::initializer_list<int> prices) {
        std::string objects;
        char name = 'a';
        for (const int price : prices) {
            objects += fmt::format(R"(<Node name="{}"><Animator file="build/object"/>
                <BuildObject starsToUnlock="{}" questNameTextId="5101"/><Node name="Piece" tag="NeedBuildParticles"/>
                </Node>)",
                                   name++, price);
        }
        AddContent(fmt::format("templates/Prefabs/Scenes/Scene_{0:02}/scene_{0:02}_background.xml", location),
                   fmt::format(R"(<Node name="Place"><BuildObjectManager buildObjects="build_objects/*"/>
                                  <Node name="build_objects">{}</Node></Node>)",
                               objects));
    }

    void Build(std::string_view object) const {
        Tap("Root/ButtonBuild");
        Tap(fmt::format("{}_task/Card/ButtonBuild", object));
    }

    /// Until the HUD stands and the menu takes swipes and taps.
    [[nodiscard]] bool WaitForMenu() const {
        return WaitUntil(
            [] { return Menu()->HudShown() && Menu()->StayHud() && Carousel()->Enable() && CanTap("Root/ButtonPlay"); },
            30);
    }
};

}  // namespace lake
