#pragma once

#include <string>

#include "core/dialogs/Dialog.h"
#include "core/profile/User.h"

namespace lake {

// What the dialogs round a level have in common.

class AdsBottom;

inline constexpr float kMusicFadeTime = 1;
inline constexpr float kBoardFadeTime = 0.3f;
/// The asking dialog stays open under the store.
inline constexpr WayToStore kStoreOverDialog{.needStoreDlg = true, .storeDlgDelay = kOpenDelay};

/// "Level 12".
std::string LevelTitle(int levelId);
/// For the battle pass.
int KeysWonInLevel();
/// Undoes the dimming and the hush of a level that was about to be lost.
void RestoreBoardAndMusic();
/// The strip of a dialog that opens after `showDelay`; null when ads aren't offered or a tutorial is running.
AdsBottom* SlideInAdsBottom(Node& root, float showDelay);
/// Closes a dialog after which the board stays blocked. It melts away, in place of its closing clip.
void HideForHandOver(Dialog& dialog);

}  // namespace lake
