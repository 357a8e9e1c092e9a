#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lake {

/// The kinds of special card in that level file, by their image names without a trailing number.
std::vector<std::string> GetUniqueCardNames(int levelId);

/// The next level file with a kind that this search has not brought up since it last passed the end of the levels.
/// None when a whole pass finds nothing.
std::optional<int> FindLevelWithNextMechanics();

}  // namespace lake
