#pragma once

namespace lake {

class InputField;

/// Shows the player's name in the field, and from then on keeps only the letters and digits of what is typed. The
/// name itself is not filtered, since the one that a new player is given has a blank.
void ShowPlayerNameIn(InputField& input);

}  // namespace lake
