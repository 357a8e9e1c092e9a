#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the markers work out from names alone.
namespace lake {

/// The number in that "_" part of a level file's image name, as the 3 of "add_cards_3".
std::optional<int> NumberInName(std::string_view name, std::size_t part);

/// The card of the same suit one value higher or lower, round the corner from ace to 2. A name that isn't a value
/// and a suit is asserted and stays as it is.
std::string StepCardName(std::string_view name, bool upward);

/// The values and suits of those cards, each once and in lower case.
std::vector<std::string> WordsOfNames(const std::vector<std::string>& names);

}  // namespace lake
