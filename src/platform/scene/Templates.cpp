/*
 * Makes nodes from templates. Load reads a template and keeps its element tree; a builder turns
 * that tree into nodes and components under a parent and binds their values, leaving the creation
 * steps to a separate call. Instantiate runs both stages, while Check stops after binding and
 * destroys the result. A builder keeps pointers into the loaded elements, so they must outlive it.
 */
#include "platform/scene/Templates.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/render/atlas/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/TemplateElement.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace lake {

namespace {

struct NamedAnchors {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

// Where the two corners agree on an axis, the node keeps its plain size there; where they differ,
// it stretches. So "fill-top" spans the parent's width along its top edge.
constexpr std::array<NamedAnchors, 16> kNamedAnchors{{
    {"center", .5f, .5f, .5f, .5f},
    {"top", .5f, 1, .5f, 1},
    {"bottom", .5f, 0, .5f, 0},
    {"left", 0, .5f, 0, .5f},
    {"right", 1, .5f, 1, .5f},
    {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},
    {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},
    {"fill-x", 0, .5f, 1, .5f},
    {"fill-y", .5f, 0, .5f, 1},
    {"fill-top", 0, 1, 1, 1},
    {"fill-bottom", 0, 0, 1, 0},
    {"fill-left", 0, 0, 0, 1},
    {"fill-right", 1, 0, 1, 1},
}};

/// By name, as one point, or as two corners.
bool ParseAnchors(std::string_view text, Rect& out) {
    std::vector<float> numbers;
    if (const auto* named = std::ranges::find(kNamedAnchors, text, &NamedAnchors::name); named != kNamedAnchors.end()) {
        numbers = {named->minX, named->minY, named->maxX, named->maxY};
    } else if (!Parse(text, numbers) || (numbers.size() != 2 && numbers.size() != 4)) {
        return false;
    }
    // With two numbers, the last two are also the first two, so both corners fall on one point.
    out = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
    return true;
}

void CollectSprites(const TemplateElement& node, std::vector<SpriteRef>& sprites) {
    for (const TemplateElement& component : node.components) {
        const std::string* name = component.Find("sprite");
        if (name && HasSprite(*name)) sprites.push_back(LoadSprite(*name));
    }
    for (const TemplateElement& child : node.children) CollectSprites(child, sprites);
}

}  // namespace

/// Makes one instance: first the whole tree, then its references, and only then any creation step.
class TemplateBuilder {
public:
    TemplateBuilder(const ComponentRegistry& registry, const TemplateElement& element, Node& parent)
        : _registry(registry), _root(Build(element, parent)) {
        // Binding waits until the tree is complete, so a reference can reach a node that stands
        // later in the template.
        for (const auto& [component, source] : _made) {
            Bindings bindings(*source, *component, _root);
            bindings.Value("enabled", component->_enabled);
            component->Bind(bindings);
            bindings.ReportUnused();
        }
    }

    [[nodiscard]] Node& Root() const { return _root; }

    void Create() const {
        // An earlier creation step may destroy a later component, so each is checked just before
        // its turn. SyncRunning has a second pass so that it isn't called until all the creation
        // steps are over.
        for (const Made& made : _made) {
            if (made.component->IsAlive()) made.component->Create();
        }
        for (const Made& made : _made) made.component->SyncRunning();
    }

private:
    struct Made {
        Component* component;
        const TemplateElement* source;
    };

    // Lists a node's components after those of its children, so a child's are bound and created
    // before its parent's. Attach is used instead of AttachAndCreate because no creation step may
    // run while the tree is half built.
    Node& Build(const TemplateElement& element, Node& parent) {
        Node& node = parent.AddChild("Node");
        for (const auto& [name, value] : element.attributes) {
            if (!Apply(name, value, node)) element.ReportFault(name + " can't be \"" + value + "\"");
        }
        for (const TemplateElement& child : element.children) Build(child, node);
        for (const TemplateElement& source : element.components) {
            if (auto component = _registry.Make(source.kind)) {
                _made.push_back({&node.Attach(std::move(component)), &source});
            } else {
                source.ReportFault("no such component");
            }
        }
        return node;
    }

    // Some fields are written directly, without marking the pose stale. This relies on a new
    // node's pose starting out stale, so nothing may ask for the pose before the attributes are
    // in.
    static bool Apply(std::string_view name, std::string_view value, Node& node) {
        if (name == "name") return Parse(value, node.Name);
        if (name == "tag") return Parse(value, node.Tag);
        if (name == "pos") return Parse(value, node._anchoredPosition);
        if (name == "size") return Parse(value, node._sizeDelta);
        if (name == "scale") return Parse(value, node._scale);
        if (name == "anchor") return ParseAnchors(value, node._anchors);
        // Takes the same names as anchors: "top" gives (0.5, 1), and two corners give the point
        // midway between them.
        if (Rect point; name == "pivot" && ParseAnchors(value, point)) {
            node.SetPivot(point.Center());
            return true;
        }
        if (float angle = 0; name == "angle" && Parse(value, angle)) {
            node.SetLocalAngle(angle);
            return true;
        }
        if (bool active = true; name == "active" && Parse(value, active)) {
            node.SetActive(active);
            return true;
        }
        return false;
    }

    const ComponentRegistry& _registry;
    // Must stay declared before _root: members are initialized in this order, and the Build call
    // that initializes _root already adds to this list.
    std::vector<Made> _made;
    Node& _root;
};

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
    const auto factory = _factories.find(name);
    return factory == _factories.end() ? nullptr : factory->second();
}

Templates::Templates(ComponentRegistry components) : _components(std::move(components)) {}

Templates::~Templates() = default;

bool Templates::Has(std::string_view path) {
    return Resources::Has(TemplateFile(path));
}

void Templates::Check(std::string_view path) {
    if (const TemplateElement* element = Load(path)) {
        TemplateBuilder(_components, *element, World::Get().Root()).Root().DestroyImmediately();
    }
}

const TemplateElement* Templates::Load(std::string_view path) {
    // Paths that differ only in ASCII case share an entry. A failed read leaves it null, so the
    // next call tries the file again. Each element has its own allocation, so pointers to it stay
    // good as entries are added.
    std::unique_ptr<TemplateElement>& loaded = _loaded[ToLowerAscii(path)];
    if (!loaded) {
        if (auto element = ReadTemplate(path)) loaded = std::make_unique<TemplateElement>(std::move(*element));
    }
    return loaded.get();
}

Node* Instantiate(std::string_view path, Node& parent) {
    Templates& templates = Templates::Get();
    const TemplateElement* element = templates.Load(path);
    if (!element) return nullptr;
    const TemplateBuilder builder(templates._components, *element, parent);
    builder.Create();
    return &builder.Root();
}

void LoadTemplateAsync(std::string_view path, Callback<bool> onLoaded) {
    const TemplateElement* element = Templates::Get().Load(path);
    // Loading a sprite starts the decoding of its page; the call below holds them until the caller does.
    std::vector<SpriteRef> sprites;
    if (element) CollectSprites(*element, sprites);
    constexpr float kHeadStart = 0.05f;
    // The template is read within this call and just the answer is delayed; a failed load gives
    // false after the same delay.
    DelayedCall(World::Get().Root(), kHeadStart,
                [onLoaded = std::move(onLoaded), sprites, exists = element != nullptr] { onLoaded(exists); });
}

}  // namespace lake
