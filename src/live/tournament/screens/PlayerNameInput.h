#pragma once

namespace lake {

class InputField;

/// Shows the player's name in the field, and from then on keeps only the letters and digits of what is typed. The
/// name itself is not filtered, since the one that a new player is given has a blank. That one all but fills the
/// field, so it makes room at the first tap.
void ShowPlayerNameIn(InputField& input);

}  // namespace lake
