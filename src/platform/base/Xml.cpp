/*
 * Parses a text with pugixml and copies the result into a tree of `XmlElement`s that owns its
 * strings. Errors come back in the `XmlResult`, with a line found from the byte offset. The copy
 * goes down the tree recursively, and the first failure noted on the way replaces the whole tree.
 */
#include "platform/base/Xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "platform/base/LineIndex.h"

namespace lake {
namespace {

// Bounds the recursion of `ReadElement`. The root has depth 1, so a 65th level fails.
constexpr int kMaxDepth = 64;

/// Copies the library's tree into ours, and checks what the library lets pass.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : _text(text), _lines(text) {}

    XmlResult Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(
            _text.data(), _text.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
        if (!parsed) return {.error = parsed.description(), .line = _lines.LineAt(parsed.offset)};

        const pugi::xml_node root = document.document_element();
        // The default options keep no comments, so one after the root isn't taken for a second
        // element.
        if (root.next_sibling()) return {.error = "more than one root element", .line = LineOf(root.next_sibling())};

        XmlResult result{.root = ReadElement(root, 1)};
        return _failure.error.empty() ? std::move(result) : std::move(_failure);
    }

private:
    XmlElement ReadElement(pugi::xml_node node, int depth) {
        XmlElement element{.name = node.name(), .line = LineOf(node)};
        if (depth > kMaxDepth) {
            // Returning before the children ends the descent here; the siblings are still read.
            Fail(node, "nested too deeply");
            return element;
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Looks among the attributes copied so far, thus before this one is added.
            if (element.Find(attribute.name())) Fail(node, fmt::format("repeated attribute '{}'", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(ReadElement(child, depth + 1));
            } else {
                // Pieces are trimmed one by one and joined without a space: "a <b/> c" gives "ac".
                element.text += child.value();
            }
        }
        return element;
    }

    void Fail(pugi::xml_node node, std::string error) {
        // Keeps the first error; later ones are dropped.
        if (_failure.error.empty()) _failure = {.error = std::move(error), .line = LineOf(node)};
    }

    int LineOf(pugi::xml_node node) const { return _lines.LineAt(node.offset_debug()); }

    std::string_view _text;
    LineIndex _lines;
    XmlResult _failure;
};

}  // namespace

const std::string* XmlElement::Find(std::string_view attributeName) const {
    for (const XmlAttribute& attribute : attributes) {
        if (attribute.name == attributeName) return &attribute.value;
    }
    // A pointer found above leads into `attributes` and holds until that list changes.
    return nullptr;
}

XmlResult ParseXml(std::string_view text) {
    return XmlReader(text).Read();
}

}  // namespace lake
