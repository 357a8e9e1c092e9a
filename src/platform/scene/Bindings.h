#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Parse.h"
#include "platform/scene/Node.h"

namespace lake {

struct Sprite;
struct TemplateElement;

/// Fills a component's fields from its element in a template. A field's attribute is its name without the leading
/// underscore. Whatever is wrong is reported with its file and line, and the field keeps its default.
class Bindings {
public:
    Bindings(const TemplateElement& element, Component& component, Node& templateRoot);

    /// A reference that must lead somewhere. The attribute names a node (see docs/templates.md); without one, the
    /// node below that is called like the field is taken: "buttonClose" finds "ButtonClose".
    template <class T>
    void Link(std::string_view name, Ref<T>& field) {
        field = As<T>(name, Target(name, true));
    }
    /// A reference that stays empty when the template has neither the attribute nor a node called like it.
    template <class T>
    void OptionalLink(std::string_view name, Ref<T>& field) {
        field = As<T>(name, Target(name, false));
    }
    /// References separated by blanks, none when the attribute is absent. "Row/*" stands for the children of Row.
    template <class T>
    void Link(std::string_view name, std::vector<Ref<T>>& field) {
        for (Node* node : Targets(name)) {
            if (T* target = As<T>(name, node)) field.emplace_back(target);
        }
    }
    /// A component on the same node, which must be there.
    template <class T>
    void Own(Ref<T>& field) {
        field = As<T>("its own node", &_component.GetNode());
    }

    /// An authored value of any type that `Parse` reads; the default stays when the attribute is absent.
    template <class T>
    void Value(std::string_view name, T& field) {
        const std::string* text = Attribute(name);
        if (text && !Parse(*text, field)) Fail(name, "can't be \"" + *text + "\"");
    }
    void Value(std::string_view name, std::shared_ptr<const Sprite>& field);
    void Value(std::string_view name, std::vector<std::shared_ptr<const Sprite>>& field);
    /// The resource path of another template, which must exist.
    void TemplatePath(std::string_view name, std::string& field);

    /// An enumeration by name; `names` are in the order of its values, "" for a gap.
    template <class E>
    void Enum(std::string_view name, E& field, std::span<const std::string_view> names) {
        field = static_cast<E>(IndexOf(name, names, static_cast<int>(field)));
    }
    template <class E>
    void Enum(std::string_view name, E& field, std::initializer_list<std::string_view> names) {
        Enum(name, field, std::span(names.begin(), names.size()));
    }

    /// Lets the clips of an animator on this node, or under it, call the component by that name.
    void Event(std::string name, std::function<void()> handler);

    /// Reports a fault at this element.
    void Fail(std::string_view name, const std::string& problem) const;
    /// Reports the attributes that nothing asked for, which are mostly slips of the pen.
    void ReportUnused() const;

private:
    template <class T>
    T* As(std::string_view name, Node* node) const {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            T* component = node ? node->Get<T>() : nullptr;
            if (node && !component) Fail(name, "lacks the component that is needed on \"" + node->Name + "\"");
            return component;
        }
    }

    const std::string* Attribute(std::string_view name);
    Node* Target(std::string_view name, bool required);
    std::vector<Node*> Targets(std::string_view name);
    Node* Resolve(std::string_view name, std::string_view reference) const;
    int IndexOf(std::string_view name, std::span<const std::string_view> names, int fallback);

    const TemplateElement& _element;
    Component& _component;
    Node& _templateRoot;
    std::vector<bool> _used;
};

}  // namespace lake
