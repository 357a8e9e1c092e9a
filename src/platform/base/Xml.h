#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lake {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// One element of a parsed document, with everything in the order of the text.
struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    /// The text directly inside, without the blanks around it.
    std::string text;
    /// Where the element starts, from 1.
    int line = 0;

    /// The value of that attribute, or null.
    const std::string* Find(std::string_view attributeName) const;
};

struct XmlResult {
    /// Empty after an error.
    XmlElement root;
    /// Empty on success.
    std::string error;
    /// The line of the error, from 1.
    int line = 0;

    explicit operator bool() const { return error.empty(); }
};

/// Accepts any bytes. A repeated attribute, a second root and nesting deeper than any real document's are errors.
XmlResult ParseXml(std::string_view text);

}  // namespace lake
