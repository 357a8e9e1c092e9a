/*
 * Collects every part's component types in one registry and starts play under the world's root.
 * `Play` in main.cpp calls `MakeComponentRegistry` while it fills in the engine's settings, so
 * that runs before there is a world; `StartGame` needs the engine to be alive.
 */
#include "app/Application.h"

#include "board/BoardComponents.h"
#include "board/markers/MarkersComponents.h"
#include "core/CoreComponents.h"
#include "core/MainController.h"
#include "devtools/DevToolsComponents.h"
#include "levelflow/LevelFlowComponents.h"
#include "live/LiveComponents.h"
#include "meta/MetaComponents.h"
#include "platform/scene/World.h"
#include "shop/ShopComponents.h"
#include "tutorial/TutorialComponents.h"

namespace lake {

ComponentRegistry MakeComponentRegistry() {
    ComponentRegistry registry;
    RegisterCoreComponents(registry);
    RegisterBoardComponents(registry);
    RegisterMarkersComponents(registry);
    RegisterLevelFlowComponents(registry);
    RegisterMetaComponents(registry);
    RegisterTutorialComponents(registry);
    RegisterLiveComponents(registry);
    RegisterShopComponents(registry);
    RegisterDevToolsComponents(registry);
    return registry;
}

void StartGame(const GameOptions& options) {
    auto* main = Instantiate<MainController>("Root", World::Get().Root());
    if (!main) return;
    // Comes before the load, so the controller has the options by the time the start scene is
    // asked for.
    main->Init(options);
    World::Get().LoadScene("Start");
}

}  // namespace lake
