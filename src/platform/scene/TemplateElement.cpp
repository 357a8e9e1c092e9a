/*
 * Turns a template's XML file into a tree of elements from which nodes can be built. Each file
 * gets its own reader, which gathers the parameters, then walks the XML, fills their values into
 * attributes and sorts elements into child nodes and components. A Use element starts a nested
 * reader for another file, and the root that comes back takes its place. Problems are reported,
 * and reading goes on where it can.
 */
#include "platform/scene/TemplateElement.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/resources/XmlResource.h"

namespace lake {

namespace {

using Attributes = std::vector<TemplateElement::Attribute>;

bool IsNodeAttribute(std::string_view name) {
    static constexpr std::array kNames{"name", "pos", "size", "anchor", "pivot", "scale", "angle", "active", "tag"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

/// Reads one file under one set of arguments.
class TemplateReader {
public:
    TemplateReader(std::string_view path, const TemplateReader* user) : _file(TemplateFile(path)), _user(user) {}

    // Looks up the chain of users before opening the file: if A uses B and B uses A, the third
    // reader finds A two steps up and gives none instead of recursing without end. One template
    // used twice side by side is fine, since siblings aren't in the chain.
    std::optional<TemplateElement> Read(const Attributes& arguments, const std::string& usedAt) {
        for (const TemplateReader* user = _user; user; user = user->_user) {
            if (user->_file != _file) continue;
            ReportMissing(fmt::format("{}: {} uses itself", usedAt, _file));
            return std::nullopt;
        }
        const std::optional<XmlElement> root = ReadXmlResource(_file);
        if (!root) return std::nullopt;
        TakeParameters(*root, arguments, usedAt);
        return ReadNode(*root, FilledAttributes(*root));
    }

private:
    void TakeParameters(const XmlElement& root, const Attributes& arguments, const std::string& usedAt) {
        for (const XmlElement& child : root.children) {
            const std::string* name = child.Find("name");
            const std::string* fallback = child.Find("default");
            if (child.name == "Param" && name) _parameters[*name] = fallback ? *fallback : "";
        }
        // Arguments come after the defaults so that they win. One that the file doesn't declare is
        // reported but still fills its placeholders.
        for (const auto& [name, value] : arguments) {
            if (!_parameters.contains(name)) ReportMissing(fmt::format("{}: {} has no \"{}\"", usedAt, _file, name));
            _parameters[name] = value;
        }
    }

    [[nodiscard]] std::string PlaceOf(const XmlElement& xml) const { return fmt::format("{}:{}", _file, xml.line); }

    [[nodiscard]] std::string Filled(std::string_view text, const XmlElement& xml) const {
        std::string filled;
        for (;;) {
            const std::size_t open = text.find("${");
            const std::size_t close = text.find('}', open);
            // Without an opening, the search for the brace starts at npos and finds nothing
            // either, so this one test ends the loop for plain text and for an unclosed "${",
            // which stays as written. Values put in aren't searched for further placeholders.
            if (close == std::string_view::npos) return filled.append(text);
            const std::string name(text.substr(open + 2, close - open - 2));
            filled += text.substr(0, open);
            if (const auto parameter = _parameters.find(name); parameter != _parameters.end()) {
                filled += parameter->second;
            } else {
                ReportMissing(fmt::format("{}: no parameter \"{}\"", PlaceOf(xml), name));
            }
            text.remove_prefix(close + 1);
        }
    }

    // Leaves out an attribute whose placeholders come to nothing, as if it weren't written. On a
    // Use, this lets the default of the used template stand.
    [[nodiscard]] Attributes FilledAttributes(const XmlElement& xml) const {
        Attributes attributes;
        for (const auto& [name, value] : xml.attributes) {
            std::string filled = Filled(value, xml);
            // An argument that is written empty overrides its parameter's default.
            const bool isBlankArgument = xml.name == "Use" && value.empty();
            if (name != "if" && (!filled.empty() || isBlankArgument)) attributes.push_back({name, std::move(filled)});
        }
        return attributes;
    }

    // A named element of a component's class stands for a node holding that component: "pos" goes
    // to the node, "sprite" to the component.
    [[nodiscard]] std::optional<TemplateElement> ReadNode(const XmlElement& xml, const Attributes& attributes) const {
        Attributes own;
        Attributes others;
        for (const auto& attribute : attributes) {
            (xml.name == "Node" || IsNodeAttribute(attribute.name) ? own : others).push_back(attribute);
        }

        std::optional<TemplateElement> node = TemplateElement{"Node", PlaceOf(xml), {}, {}, {}};
        if (xml.name == "Use") {
            node = ReadUse(xml, others);
        } else if (xml.name != "Node") {
            node->components.push_back({xml.name, PlaceOf(xml), others, {}, {}});
        }
        if (!node) return std::nullopt;

        // Set replaces what is there, so a "pos" on a Use overrides the one on the used template's
        // root. Children of the Use follow that root's own.
        for (const auto& attribute : own) node->Set(attribute);
        for (const XmlElement& child : xml.children) AddChild(child, *node);
        return node;
    }

    [[nodiscard]] std::optional<TemplateElement> ReadUse(const XmlElement& xml, Attributes arguments) const {
        const std::string* path = xml.Find("template");
        std::erase_if(arguments, [](const auto& argument) { return argument.name == "template"; });
        auto used = TemplateReader(path ? Filled(*path, xml) : "", this).Read(arguments, PlaceOf(xml));
        if (!used) ReportMissing(PlaceOf(xml) + ": the template that it uses");
        return used;
    }

    void AddChild(const XmlElement& xml, TemplateElement& node) const {
        // Tested before the other attributes are filled, so an element that is left out reports no
        // missing parameters for them. Any text that isn't empty counts as true, even "0" or
        // "false".
        const std::string* condition = xml.Find("if");
        if (xml.name == "Param" || (condition && Filled(*condition, xml).empty())) return;

        const Attributes attributes = FilledAttributes(xml);
        if (xml.name == "Node" || xml.name == "Use" || xml.Find("name")) {
            if (auto child = ReadNode(xml, attributes)) node.children.push_back(std::move(*child));
            return;
        }
        node.components.push_back({xml.name, PlaceOf(xml), attributes, {}, {}});
        if (!xml.children.empty()) node.components.back().ReportFault("only an element with a name holds others");
    }

    std::string _file;
    const TemplateReader* _user;
    std::map<std::string, std::string> _parameters;
};

}  // namespace

const std::string* TemplateElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void TemplateElement::Set(const Attribute& attribute) {
    std::erase_if(attributes, [&](const Attribute& present) { return present.name == attribute.name; });
    attributes.push_back(attribute);
}

void TemplateElement::ReportFault(const std::string& problem) const {
    ReportMissing(fmt::format("{}: {}: {}", place, kind, problem));
}

std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}.xml", path);
}

std::optional<TemplateElement> ReadTemplate(std::string_view path) {
    std::optional<TemplateElement> root = TemplateReader(path, nullptr).Read({}, "");
    // "ui/Panel" gives "Panel". Without a slash, rfind gives npos and adding one wraps to 0, so
    // the whole path becomes the name.
    if (root && !root->Find("name")) root->Set({"name", std::string(path.substr(path.rfind('/') + 1))});
    return root;
}

}  // namespace lake
