#pragma once

#include <array>
#include <string>
#include <string_view>

#include "stress/Session.h"

namespace lake {

/// What the game reads and someone else may have damaged.
enum class Reading { Profile, Tournaments, Level, Texts, Replies };

inline constexpr std::array<std::string_view, 5> kReadingNames{"Profile", "Tournaments", "Level", "Texts", "Replies"};

/// The text with a few of its values swapped for awkward ones or, less often, with its bytes damaged.
std::string Mutate(std::string text, Random& dice);

/// Starts the game that many times on a mutant of a real text, and handles it roughly. It may complain as it likes,
/// but must not crash or hang; and unless its own content was damaged, it must stay playable.
Outcome FeedMutants(Session& session, Reading reading, int mutants);

}  // namespace lake
