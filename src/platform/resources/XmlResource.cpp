/*
 * Reads a content file and parses it as XML. `Resources::ReadText` has already reported a file it
 * couldn't read, so just the parse error is reported here.
 */
#include "platform/resources/XmlResource.h"

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/resources/Resources.h"

namespace lake {

std::optional<XmlElement> ReadXmlResource(std::string_view path) {
    const std::optional<std::string> text = Resources::ReadText(path);
    if (!text) return std::nullopt;
    XmlResult parsed = ParseXml(*text);
    if (parsed) return std::move(parsed.root);
    ReportMissing(fmt::format("{}:{}: {}", path, parsed.line, parsed.error));
    return std::nullopt;
}

}  // namespace lake
