/*
 * Works on card and image names as strings: splits them into their parts, reads a number out of
 * one, steps a card's value, or gathers the words of several names.
 */
#include "board/markers/MarkerRules.h"

#include <algorithm>

#include "board/cards/CardNames.h"
#include "core/util/Utility.h"
#include "platform/base/Parse.h"

namespace lake {

std::optional<int> NumberInName(std::string_view name, std::size_t part) {
    const std::vector<std::string> parts = SplitName(name);
    // A part past the end of the name gives nullopt, without touching the list.
    return part < parts.size() ? Utility::ParseInt(parts[part]) : std::nullopt;
}

std::string StepCardName(std::string_view name, bool upward) {
    const std::vector<std::string> parts = SplitName(name);
    // A name without exactly two parts ends up at end() just as an unknown value does, so one
    // assert catches both.
    const auto* value = parts.size() == 2 ? std::ranges::find(kCardValues, parts[0]) : kCardValues.end();
    if (!Utility::myassert(value != kCardValues.end())) return std::string(name);

    const auto index = static_cast<std::size_t>(value - kCardValues.begin());
    // Down is a step of size - 1, which keeps the unsigned index from dropping below zero: index 0
    // lands on the last value.
    const std::size_t step = upward ? 1 : kCardValues.size() - 1;
    return std::string(kCardValues.at((index + step) % kCardValues.size())) + "_" + parts[1];
}

std::vector<std::string> WordsOfNames(const std::vector<std::string>& names) {
    std::vector<std::string> words;
    for (const std::string& name : names) Utility::AddUniqueElements(words, SplitName(ToLowerAscii(name)));
    return words;
}

}  // namespace lake
