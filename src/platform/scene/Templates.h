#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/base/Current.h"
#include "platform/scene/Node.h"

namespace lake {

struct TemplateElement;

/// The component classes that templates may name.
class ComponentRegistry {
public:
    template <class T>
    void Add(std::string name) {
        _factories[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    /// Null for an unknown name.
    [[nodiscard]] std::unique_ptr<Component> Make(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> _factories;
};

/// The XML files under content/templates/, each read once and kept with the templates that it uses filled in.
class Templates final : public Current<Templates> {
public:
    explicit Templates(ComponentRegistry components);
    ~Templates();

    [[nodiscard]] static bool Has(std::string_view path);
    /// Builds and binds the template without running any creation step, and throws it away, so that its faults are
    /// reported.
    void Check(std::string_view path);

private:
    friend Node* Instantiate(std::string_view path, Node& parent);
    friend void LoadTemplateAsync(std::string_view path, Callback<bool> onLoaded);

    const TemplateElement* Load(std::string_view path);

    ComponentRegistry _components;
    std::map<std::string, std::unique_ptr<TemplateElement>> _loaded;
};

/// Makes the template at a resource path the last child of `parent`, with its authored local pose. Null, and
/// reported, when it is missing or malformed.
Node* Instantiate(std::string_view path, Node& parent);

/// The same, giving the component on the template's root.
template <class T>
T* Instantiate(std::string_view path, Node& parent) {
    Node* node = Instantiate(path, parent);
    return node ? node->Get<T>() : nullptr;
}

/// Gets the pictures of a template ready in the background and calls back in a later frame, with whether the
/// template exists; instantiating it then is cheap.
void LoadTemplateAsync(std::string_view path, Callback<bool> onLoaded);

}  // namespace lake
