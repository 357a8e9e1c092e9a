#pragma once

#include "core/profile/UserSaveData.h"
#include "drive/Driver.h"

namespace lake {

/// The profile of a player who has come to that level with plenty of coins, has every tutorial behind them, is
/// not asked to rate the game nor shown an offer, and is far from the next tips rush and season.
UserSaveData ProfileAtLevel(int level);

/// Has the next start begin from that profile. One without a time stamp counts as saved just now.
void PutProfile(DriverOptions& options, UserSaveData profile);

/// For the clock of a game that is not running.
DesktopServices OpenServices(const DriverOptions& options);

}  // namespace lake
