/*
 * Hands the registry the component classes of the menu side of the game, such as buildings,
 * carousel, coin generator, map and options. Each is added under a string equal to its class name.
 * Nothing is created here: the function just fills the registry that the caller passes in and
 * keeps no state of its own.
 */
#include "meta/MetaComponents.h"

#include "meta/building/AdditionalBuildObject.h"
#include "meta/building/BuildObject.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/building/BuildingDialog.h"
#include "meta/building/BuildingQuestObject.h"
#include "meta/building/ButtonBuildVisual.h"
#include "meta/building/NotEnoughStarsDialog.h"
#include "meta/carousel/BackZoom.h"
#include "meta/carousel/DragPasser.h"
#include "meta/carousel/MainMenuScreen.h"
#include "meta/carousel/MenuBottomHud.h"
#include "meta/carousel/MenuHudButton.h"
#include "meta/carousel/MoveObject.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/generator/GeneratorCoinsDialog.h"
#include "meta/generator/GeneratorCoinsIcon.h"
#include "meta/hub/MenuBoard.h"
#include "meta/hub/ObjectHighlight.h"
#include "meta/map/LocationIcon.h"
#include "meta/map/LocationScreen.h"
#include "meta/options/MoreGames.h"
#include "meta/options/OptionsScreen.h"
#include "meta/options/RateDialog.h"
#include "platform/scene/Templates.h"

namespace lake {

// Each class is a template argument, so its header is included above. The groups follow the
// folders of those headers: hub, building, carousel, generator, map and options. A new component
// needs its include and a line in its group. The strings don't follow a renamed class by
// themselves, so the two have to be kept in step by hand.
void RegisterMetaComponents(ComponentRegistry& registry) {
    registry.Add<MenuBoard>("MenuBoard");
    registry.Add<ObjectHighlight>("ObjectHighlight");

    registry.Add<AdditionalBuildObject>("AdditionalBuildObject");
    registry.Add<BuildObject>("BuildObject");
    registry.Add<BuildObjectManager>("BuildObjectManager");
    registry.Add<BuildingDialog>("BuildingDialog");
    registry.Add<BuildingQuestObject>("BuildingQuestObject");
    registry.Add<ButtonBuildVisual>("ButtonBuildVisual");
    registry.Add<NotEnoughStarsDialog>("NotEnoughStarsDialog");

    registry.Add<BackZoom>("BackZoom");
    registry.Add<DragPasser>("DragPasser");
    registry.Add<MainMenuScreen>("MainMenuScreen");
    registry.Add<MenuBottomHud>("MenuBottomHud");
    registry.Add<MenuHudButton>("MenuHudButton");
    registry.Add<MoveObject>("MoveObject");
    registry.Add<ScrollScreen>("ScrollScreen");

    registry.Add<GeneratorCoinsDialog>("GeneratorCoinsDialog");
    registry.Add<GeneratorCoinsIcon>("GeneratorCoinsIcon");

    registry.Add<LocationIcon>("LocationIcon");
    registry.Add<LocationScreen>("LocationScreen");

    registry.Add<MoreGames>("MoreGames");
    registry.Add<OptionsScreen>("OptionsScreen");
    registry.Add<RateDialog>("RateDialog");
}

}  // namespace lake
