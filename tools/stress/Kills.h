#pragma once

#include <string>

#include "stress/Session.h"

namespace lake {

/// Plays the session in a real `drive` process, which is taken from beside the running program, and kills that with
/// SIGKILL so many times. Every restart must find whole records, no older than the last that were read back, and the
/// game must still be playable at the end.
Outcome KillDuringPlay(Session& session, int kills);

}  // namespace lake
