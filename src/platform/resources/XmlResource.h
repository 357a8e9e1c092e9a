#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Xml.h"

namespace lake {

/// The root element of a content file. None when the file is missing or malformed, which is reported with its line.
std::optional<XmlElement> ReadXmlResource(std::string_view path);

}  // namespace lake
