#include "core/settings/DataFile.h"

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/resources/Resources.h"

namespace lake {

Json LoadDataFile(std::string_view path) {
    const std::optional<std::string> text = Resources::ReadText(path);
    if (!text) return {};
    JsonResult parsed = ParseJson(*text);
    if (!parsed) ReportMissing(fmt::format("{}:{}: {}", path, parsed.line, parsed.error));
    return std::move(parsed.root);
}

}  // namespace lake
