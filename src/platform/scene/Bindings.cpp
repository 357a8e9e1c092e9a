/*
 * Turns the attributes of a template element into what a component needs: nodes, sprites,
 * positions in a list of names. The lookups go through `Attribute`, which ticks off what was asked
 * for, so `ReportUnused` makes sense only after the component has bound everything. A fault is
 * reported through `Fail` and the binding goes on, so one pass can show several.
 */
#include "platform/scene/Bindings.h"

#include <algorithm>
#include <cctype>

#include "platform/render/atlas/Sprite.h"
#include "platform/scene/TemplateElement.h"
#include "platform/scene/Templates.h"

namespace lake {

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// `_used` has one flag per attribute, in the same order. The element, the component and the root
// are held by reference and must outlive this object.
Bindings::Bindings(const TemplateElement& element, Component& component, Node& templateRoot)
    : _element(element), _component(component), _templateRoot(templateRoot), _used(element.attributes.size()) {}

// Goes through the list, so of several names the first that exists is taken, and the field is left
// alone when none does.
void Bindings::Value(std::string_view name, SpriteRef& field) {
    std::vector<SpriteRef> sprites;
    Value(name, sprites);
    if (!sprites.empty()) field = sprites.front();
}

void Bindings::Value(std::string_view name, std::vector<SpriteRef>& field) {
    const std::string* names = Attribute(name);
    if (!names) return;
    for (const std::string_view sprite : SplitWords(*names)) {
        // Asked first so that an unknown name is reported at this element, and not by
        // `LoadSprite`, which doesn't know where it was written.
        if (HasSprite(sprite)) {
            field.push_back(LoadSprite(sprite));
        } else {
            Fail(name, "names no sprite: " + Quoted(sprite));
        }
    }
}

void Bindings::TemplatePath(std::string_view name, std::string& field) {
    Value(name, field);
    // Checked even when the attribute is absent, so a default path must name a template too.
    if (!Templates::Has(field)) Fail(name, "names no template: " + Quoted(field));
}

// `SendEvent` runs the first handler of a name, so a second one under the same name isn't reached.
void Bindings::Event(std::string name, std::function<void()> handler) {
    _component._events.push_back({std::move(name), std::move(handler)});
}

void Bindings::Fail(std::string_view name, const std::string& problem) const {
    _element.ReportFault(std::string(name) + " " + problem);
}

void Bindings::ReportUnused() const {
    for (std::size_t i = 0; i < _used.size(); ++i) {
        if (!_used[i]) Fail(_element.attributes[i].name, "is not one of its attributes");
    }
}

const std::string* Bindings::Attribute(std::string_view name) {
    for (std::size_t i = 0; i < _used.size(); ++i) {
        if (_element.attributes[i].name != name) continue;
        // Only the first attribute of a name is ticked off; a repeated one is reported as unused.
        _used[i] = true;
        return &_element.attributes[i].value;
    }
    return nullptr;
}

Node* Bindings::Target(std::string_view name, bool required) {
    // An attribute that is present decides alone: if it leads nowhere, the node named like the
    // field isn't tried.
    if (const std::string* reference = Attribute(name)) return Resolve(name, *reference);

    std::string nodeName(name);
    nodeName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nodeName[0])));
    Node* node = _component.GetNode().FindDescendant(nodeName);
    if (!node && required) Fail(name, "is not given, and there is no " + Quoted(nodeName) + " below");
    return node;
}

std::vector<Node*> Bindings::Targets(std::string_view name) {
    std::vector<Node*> nodes;
    const std::string* references = Attribute(name);
    if (!references) return nodes;
    for (std::string_view reference : SplitWords(*references)) {
        const bool wantsChildren = reference.ends_with("/*");
        if (wantsChildren) reference.remove_suffix(2);
        Node* node = Resolve(name, reference);
        if (!node) continue;
        const std::vector<Node*> found = wantsChildren ? node->Children() : std::vector{node};
        nodes.insert(nodes.end(), found.begin(), found.end());
    }
    return nodes;
}

// Tries the path from the component's own node, then looks for its first step in ever wider
// scopes. "Panel/Title" is split into "Panel", which may lie at any depth below a scope, and
// "/Title", which is followed from there.
Node* Bindings::Resolve(std::string_view name, std::string_view reference) const {
    Node* found = _component.GetNode().Find(reference);

    const std::string_view first = reference.substr(0, reference.find('/'));
    const std::string_view rest = reference.substr(first.size());
    // The template's root is the last scope, so a reference can't pick up nodes from outside the
    // template by climbing. The component's node must lie at or under that root. If the rest of
    // the path fails in one scope, the next is tried.
    for (Node* scope = &_component.GetNode(); !found && scope != _templateRoot.Parent(); scope = scope->Parent()) {
        Node* start = scope->FindDescendant(first);
        if (!start && scope->Name == first) start = scope;
        if (start) found = start->Find(rest);
    }
    if (!found) Fail(name, "leads nowhere: " + Quoted(reference));
    return found;
}

int Bindings::IndexOf(std::string_view name, std::span<const std::string_view> names, int fallback) {
    const std::string* text = Attribute(name);
    if (!text) return fallback;
    const auto found = std::ranges::find(names, *text);
    // The position in `names` is the value: with "left", "right", the text "right" gives 1. The
    // match is exact, case included.
    if (found != names.end()) return static_cast<int>(found - names.begin());
    Fail(name, "can't be " + Quoted(*text));
    return fallback;
}

}  // namespace lake
