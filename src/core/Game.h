#pragma once

#include <string>
#include <string_view>

#include "core/MainController.h"
#include "core/dialogs/DialogsController.h"
#include "core/profile/User.h"
#include "core/scenes/BaseBoard.h"
#include "core/settings/GameResources.h"
#include "core/text/GameTextManager.h"
#include "core/util/Utility.h"

namespace lake {

// The everyday ways to the root's services, for source files.

inline MainController& Main() {
    return MainController::Instance();
}
inline User& Profile() {
    return Main().GetUser();
}
inline DialogsController& Dialogs() {
    return Main().GetDialogsController();
}
inline GameSettings& Settings() {
    return Main().GetGameSettings();
}
inline GameEconomyData& Economy() {
    return GameResources::Instance().GetPricesData();
}
inline SceneController& Scenes() {
    return Main().GetSceneController();
}
inline MusicManager& MusicPlayer() {
    return Main().GetMusicManager();
}
inline AdsManager& Ads() {
    return Main().GetAdsManager();
}
inline Ref<TutorialController> Tutorials() {
    return Main().GetTutorialController();
}
inline Ref<TournamentController> Tournaments() {
    return Main().GetTournamentController();
}

// These four are empty until the scene "Game" is up.

inline Ref<BaseBoard> SceneBoard() {
    return Main().Board;
}
Ref<MenuBoard> Menu();
Ref<GameBoard> LevelBoard();
Ref<ScrollScreen> Carousel();
/// The level board is switched on.
bool IsInLevel();

/// Has the profile written once, however often it is asked within a frame.
inline void RequestSave() {
    Main().Save(true);
}

/// An effect by its path under "sounds/", when the player has sounds on.
void PlaySound(std::string_view soundName, float delay = 0);
/// A short haptic tick, when the player has vibration on.
void Vibrate();

/// The text of that id in the player's language, or "no text".
std::string GameText(int textId, LineBreaks lineBreaks = {});

/// The same, with "{0}", "{1}", ... filled in.
template <class... Parts>
std::string FormatGameText(int textId, const Parts&... parts) {
    return Utility::StringFormat(GameText(textId), parts...);
}

}  // namespace lake
