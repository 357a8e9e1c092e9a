#pragma once

#include <string>

namespace lake {

class Session;

/// Brings the game to the menu by taps, turns a page there and starts a level. Answers where it got stuck, or nothing.
[[nodiscard]] std::string FindLockUp(Session& session);

/// Plays and builds for a random while, or up to a level's last card.
void PlaySensibly(Session& session);

}  // namespace lake
