/*
 * Holds small steps that the dialogs around a level share: the level's title and key count, the
 * return of the board and music to normal, the entry of the ad strip and a quiet close. They work
 * on the menu, the board and the dialogs and keep no state of their own.
 */
#include "levelflow/LevelFlow.h"

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/audio/MusicManager.h"
#include "levelflow/AdsBottom.h"
#include "live/battlepass/BattlePass.h"
#include "live/battlepass/BattlePassBox.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Node.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr int kLevelText = 2;
constexpr float kAdsBottomDelay = 0.3f;

}  // namespace

std::string LevelTitle(int levelId) {
    return GameText(kLevelText) + " " + std::to_string(levelId);
}

int KeysWonInLevel() {
    const BattlePass* pass = Menu()->GetBattlePass();
    // Without a battle pass or its box, no keys count as won.
    return pass && pass->BattlePassBox ? pass->BattlePassBox->CollectedProgressInLevel : 0;
}

void RestoreBoardAndMusic() {
    LevelBoard()->EnableFadeGamboard(false, kBoardFadeTime);
    MusicPlayer().FadeUpMusicVolume(kMusicFadeTime);
}

AdsBottom* SlideInAdsBottom(Node& root, float showDelay) {
    if (!AdsBottom::IsOffered() || Dialogs().GetDialogByType(DialogType::Tutorial)) return nullptr;
    AdsBottom* strip = AdsBottom::Create(root);
    // The strip follows 0.3 seconds after the dialog's own delay.
    if (strip) strip->SlideIn(showDelay + kAdsBottomDelay);
    return strip;
}

void HideForHandOver(Dialog& dialog) {
    // The fade lasts as long as the delay of the hide below, so the dialog is already invisible
    // when it goes.
    TweenAlpha(*dialog.GetNode().Get<Group>(), 0, kCloseDelay).WithEase(Ease::InQuad);
    dialog.Hide({.needAnim = false, .needUnlockLayers = false, .needEnableScrollScreen = false, .delay = kCloseDelay});
}

}  // namespace lake
