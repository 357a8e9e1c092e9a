#pragma once

#include "core/dialogs/Dialog.h"

namespace lake {

/// Closes a dialog whose Play button was tapped and opens the level start after it. The board stays blocked between.
void HandOverToLevelStart(Dialog& dialog);

}  // namespace lake
