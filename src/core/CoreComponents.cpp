/*
 * Enters the core component types into the registry, each under a text name, so that a component
 * can be asked for by that name. The one function here holds no state and makes no component
 * itself. Its entries fall into four blocks: the root with its services, the boards, the dialogs,
 * and the smaller interface parts. A new core component needs both its header and an entry here.
 */
#include "core/CoreComponents.h"

#include "core/MainController.h"
#include "core/audio/MusicManager.h"
#include "core/audio/PlaySoundComponent.h"
#include "core/audio/SoundManager.h"
#include "core/dialogs/BoostersAboutDialog.h"
#include "core/dialogs/ComingSoonDialog.h"
#include "core/dialogs/DialogsController.h"
#include "core/dialogs/InfoDialog.h"
#include "core/profile/User.h"
#include "core/scenes/BaseBoard.h"
#include "core/scenes/InitBoard.h"
#include "core/scenes/SceneController.h"
#include "core/services/AdsManager.h"
#include "core/services/HouseAdCard.h"
#include "core/services/SocialSdkManager.h"
#include "core/settings/GameResources.h"
#include "core/text/GameTextManager.h"
#include "core/ui/Clock.h"
#include "core/ui/MyParentConstraint.h"
#include "core/ui/ProgressBar.h"
#include "core/ui/SortingGroupController.h"
#include "core/ui/buttons/ButtonClickVibration.h"
#include "core/ui/buttons/ButtonClickVisual.h"
#include "core/ui/buttons/ColorChanger.h"
#include "core/ui/buttons/ToggleButton.h"
#include "core/ui/labels/CharItem.h"
#include "core/ui/labels/LabelAnimator.h"
#include "core/ui/labels/StringGetter.h"
#include "core/ui/loading/AsyncTemplateLoader.h"
#include "core/ui/loading/BytesToImage.h"
#include "core/ui/loading/ImageAsyncLoader.h"
#include "platform/scene/Templates.h"

namespace lake {

// Within each block the entries are sorted by name, which makes a duplicate or a gap easy to spot.
void RegisterCoreComponents(ComponentRegistry& registry) {
    // MainController binds eight of the other types in this block. It also binds
    // TutorialController and TournamentController, which are not registered here.
    registry.Add<AdsManager>("AdsManager");
    registry.Add<DialogsController>("DialogsController");
    registry.Add<GameResources>("GameResources");
    registry.Add<GameTextManager>("GameTextManager");
    registry.Add<MainController>("MainController");
    registry.Add<MusicManager>("MusicManager");
    registry.Add<SceneController>("SceneController");
    registry.Add<SocialSdkManager>("SocialSdkManager");
    registry.Add<SoundManager>("SoundManager");
    registry.Add<User>("User");

    registry.Add<BaseBoard>("BaseBoard");
    registry.Add<InitBoard>("InitBoard");

    registry.Add<BoostersAboutDialog>("BoostersAboutDialog");
    registry.Add<ComingSoonDialog>("ComingSoonDialog");
    // Dialog is registered as a type in its own right, beside the special dialogs; its declaration
    // arrives through the other headers.
    registry.Add<Dialog>("Dialog");
    registry.Add<HouseAdCard>("HouseAdCard");
    registry.Add<InfoDialog>("InfoDialog");

    registry.Add<AsyncTemplateLoader>("AsyncTemplateLoader");
    registry.Add<ButtonClickVibration>("ButtonClickVibration");
    registry.Add<ButtonClickVisual>("ButtonClickVisual");
    registry.Add<BytesToImage>("BytesToImage");
    registry.Add<CharItem>("CharItem");
    registry.Add<Clock>("Clock");
    registry.Add<ColorChanger>("ColorChanger");
    registry.Add<ImageAsyncLoader>("ImageAsyncLoader");
    registry.Add<LabelAnimator>("LabelAnimator");
    registry.Add<MyParentConstraint>("MyParentConstraint");
    // The one entry whose name differs from its type: look it up as "PlaySound", not
    // "PlaySoundComponent".
    registry.Add<PlaySoundComponent>("PlaySound");
    registry.Add<ProgressBar>("ProgressBar");
    registry.Add<SortingGroupController>("SortingGroupController");
    registry.Add<StringGetter>("StringGetter");
    registry.Add<ToggleButton>("ToggleButton");
}

}  // namespace lake
