#pragma once

#include <string>

namespace lake {

class Session;

/// Brings the game to the menu by taps, turns a page there and starts a level. Answers where it got stuck, or nothing.
[[nodiscard]] std::string FindLockUp(Session& session);

/// Plays the running level sensibly up to its last card, or its loss.
void PlayLevelOut(Session& session);

}  // namespace lake
