#pragma once

#include "core/profile/UserSaveData.h"

namespace lake {

class Driver;

/// The player to whom the levels are dealt: past the boosters' tutorials, before the events begin, with the
/// difficulty at rest.
[[nodiscard]] UserSaveData LevelRunPlayer();
/// Deals that level file from the menu, as the tester panel forces one, whatever the player's own level.
void DealLevel(Driver& driver, int levelXml);
/// Lets the game's level tester play the dealt level `runs` times, until it has written the level's line to its
/// result file. Throws `std::runtime_error` where the game comes to a standstill.
void PlayLevel(Driver& driver, int levelXml, int runs);

}  // namespace lake
