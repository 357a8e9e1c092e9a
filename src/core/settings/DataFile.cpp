/*
 * Loads JSON data files and picks numbers out of entry names.
 */
#include "core/settings/DataFile.h"

#include <fmt/format.h>

#include "core/util/Utility.h"
#include "platform/base/Diagnostics.h"
#include "platform/resources/Resources.h"

namespace lake {

Json LoadDataFile(std::string_view path) {
    const std::optional<std::string> text = Resources::ReadText(path);
    if (!text) return {};
    JsonResult parsed = ParseJson(*text);
    if (!parsed) ReportMissing(fmt::format("{}:{}: {}", path, parsed.line, parsed.error));
    // The explicit move is needed because a member of a local variable is not moved automatically
    // on return.
    return std::move(parsed.root);
}

std::optional<int> NumberInName(std::string_view name) {
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    name.remove_prefix(underscore + 1);
    // Stops at a second underscore, so "chest_12_big" gives 12; without one, the rest of the name
    // is parsed.
    return Utility::ParseInt(name.substr(0, name.find('_')));
}

}  // namespace lake
