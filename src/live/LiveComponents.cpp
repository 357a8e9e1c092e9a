/*
 * Enters the components of the battle pass, the tips rush and the tournament in a component
 * registry, each class under a string name. The first two are listed one by one, and the
 * tournament adds its own through a separate function.
 */
#include "live/LiveComponents.h"

#include "live/battlepass/BattlePassAboutDialog.h"
#include "live/battlepass/BattlePassBox.h"
#include "live/battlepass/BattlePassChainMain.h"
#include "live/battlepass/BattlePassChainSimple.h"
#include "live/battlepass/BattlePassDialog.h"
#include "live/battlepass/BattlePassIcon.h"
#include "live/battlepass/BattlePassRewardIcon.h"
#include "live/battlepass/BattlePassSlot.h"
#include "live/tipsrush/TipsRushAbout.h"
#include "live/tipsrush/TipsRushBar.h"
#include "live/tipsrush/TipsRushChain.h"
#include "live/tipsrush/TipsRushDialog.h"
#include "live/tipsrush/TipsRushIcon.h"
#include "live/tipsrush/TipsRushLockChain.h"
#include "live/tipsrush/TipsRushRewardIcon.h"
#include "live/tournament/TournamentComponents.h"
#include "platform/scene/Templates.h"

namespace lake {

// The names are plain strings, so renaming a class doesn't rename its entry, and whatever looks a
// component up must use exactly the same spelling. `BattlePassChain` has no entry because it has a
// pure virtual method, so no object of it can be made.
void RegisterLiveComponents(ComponentRegistry& registry) {
    registry.Add<BattlePassAboutDialog>("BattlePassAboutDialog");
    registry.Add<BattlePassBox>("BattlePassBox");
    registry.Add<BattlePassChainMain>("BattlePassChainMain");
    registry.Add<BattlePassChainSimple>("BattlePassChainSimple");
    registry.Add<BattlePassDialog>("BattlePassDialog");
    registry.Add<BattlePassIcon>("BattlePassIcon");
    registry.Add<BattlePassRewardIcon>("BattlePassRewardIcon");
    registry.Add<BattlePassSlot>("BattlePassSlot");
    registry.Add<TipsRushAbout>("TipsRushAbout");
    registry.Add<TipsRushBar>("TipsRushBar");
    registry.Add<TipsRushChain>("TipsRushChain");
    registry.Add<TipsRushDialog>("TipsRushDialog");
    registry.Add<TipsRushIcon>("TipsRushIcon");
    registry.Add<TipsRushLockChain>("TipsRushLockChain");
    registry.Add<TipsRushRewardIcon>("TipsRushRewardIcon");
    // A new tournament component belongs in that function, not in this list.
    RegisterTournamentComponents(registry);
}

}  // namespace lake
