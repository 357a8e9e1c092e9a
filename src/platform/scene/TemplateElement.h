#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lake {

/// A node or a component of a template, with every `Use` and parameter filled in.
struct TemplateElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// "Node", or a component's class.
    std::string kind;
    /// File and line, for messages.
    std::string place;
    std::vector<Attribute> attributes;
    std::vector<TemplateElement> components;
    std::vector<TemplateElement> children;

    [[nodiscard]] const std::string* Find(std::string_view name) const;
    void Set(const Attribute& attribute);
    void ReportFault(const std::string& problem) const;
};

/// The file that holds the template at a resource path.
std::string TemplateFile(std::string_view path);

/// The root node of a template. None, and reported, when the file is missing or malformed.
std::optional<TemplateElement> ReadTemplate(std::string_view path);

}  // namespace lake
