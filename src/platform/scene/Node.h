#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

/// A component as a `T`, or null. Lookups by type run for many components in every frame, and for a final class a
/// comparison of types gives the same answer as a dynamic cast at a small part of its cost.
template <class T>
[[nodiscard]] T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T>) {
        return &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

/// What stays as it is when a node gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object of the scene: a named, anchored rectangle with a pose, children and components. Its parent owns it.
class Node final : public Object {
public:
    std::string Name;
    std::string Tag;

    // --- Tree ---

    [[nodiscard]] Node* Parent() const { return _parent; }
    /// Becomes the last child. Keeping the world pose also keeps the size.
    void SetParent(Node& parent, Keep keep = Keep::WorldPose);
    Node& AddChild(std::string name);

    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy, so the tree may change while it is walked.
    [[nodiscard]] std::vector<Node*> Children() const;
    [[nodiscard]] int SiblingIndex() const;
    /// Clamped. Later siblings draw above earlier ones.
    void SetSiblingIndex(int index);

    /// By a path of child names, "Panel/Title"; ".." is the parent.
    [[nodiscard]] Node* Find(std::string_view path);
    /// The nearest descendant of that name.
    [[nodiscard]] Node* FindDescendant(std::string_view name) const;
    /// True for the node itself too.
    [[nodiscard]] bool IsUnder(const Node& ancestor) const;
    /// In tree order, the order of a walk that visits a parent before its children: false for the node itself and for
    /// a node of another tree.
    [[nodiscard]] bool ComesBefore(const Node& other) const;
    /// The names from the scene's top down, joined by "/".
    [[nodiscard]] std::string Path() const;

    // --- Life ---

    [[nodiscard]] bool IsActive() const { return _active; }
    [[nodiscard]] bool IsActiveInTree() const { return _activeInTree; }
    /// From the moment its destruction begins: its components' disable hooks already see it.
    [[nodiscard]] bool IsDying() const { return _dying; }
    void SetActive(bool active);

    /// At the end of the frame, with everything under it. Asking twice is harmless.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Takes it out of the tree and empties its handles now.
    void DestroyImmediately();
    void DestroyChildren();

    // --- Components ---

    /// Adds a component with its default values and runs its creation step.
    template <class T>
    T& Add() {
        return static_cast<T&>(AttachAndCreate(std::make_unique<T>()));
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = ComponentAs<T>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* present = Get<T>();
        return present ? *present : Add<T>();
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    [[nodiscard]] T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }
    /// The first on this node or under it, active or not.
    template <class T>
    [[nodiscard]] T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            found = (*child)->template GetInChildren<T>();
        }
        return found;
    }
    /// All on this node and under it, active or not, a parent before its children.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// Those of them that run, in the same order. It passes over what is inactive without looking under it.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllRunningInChildren() const {
        std::vector<T*> found;
        CollectRunning(found);
        return found;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // --- Pose ---

    /// The pivot's place, measured from the parent's pivot.
    [[nodiscard]] Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }

    /// The pivot's place in the world.
    [[nodiscard]] Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    void SetGlobalX(float x) { SetPosition({x, Position().y}); }
    void SetGlobalY(float y) { SetPosition({Position().x, y}); }

    [[nodiscard]] Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    void SetScaleX(float x) { SetScale({x, _scale.y}); }
    void SetScaleY(float y) { SetScale({_scale.x, y}); }
    [[nodiscard]] Vec2 WorldScale() const;

    /// Degrees, counter-clockwise; they read 0 to 360.
    [[nodiscard]] float LocalAngle() const { return _angle; }
    void SetLocalAngle(float degrees);
    [[nodiscard]] float Angle() const;
    void SetAngle(float degrees);

    /// From this node's space to the world.
    [[nodiscard]] const Transform& ToWorld() const { return _poseIsStale ? WorkOutPose() : _toWorld; }
    /// Changes each time `ToWorld` is worked out anew, so that what is derived from it can be kept until then.
    [[nodiscard]] std::uint32_t PoseStamp() const {
        std::ignore = ToWorld();
        return _poseStamp;
    }

    // --- Rectangle ---

    /// Anchors are shares of the parent's rectangle, (0, 0) its lower left. Anchors that lie apart stretch the node.
    [[nodiscard]] Rect Anchors() const { return _anchors; }
    void SetAnchors(Rect anchors);
    /// The share of its own rectangle about which the node turns and scales.
    [[nodiscard]] Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// The pivot's place, measured from the anchors.
    [[nodiscard]] Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond the span of the anchors: the plain size, unless the node stretches.
    [[nodiscard]] Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    [[nodiscard]] Vec2 Size() const { return AnchorSpan() + _sizeDelta; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetSizeX(float width) { SetSize({width, Size().y}); }
    void SetSizeY(float height) { SetSize({Size().x, height}); }
    [[nodiscard]] Vec2 WorldSize() const { return Size() * WorldScale(); }

    /// The rectangle in the node's own space.
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }
    [[nodiscard]] bool Contains(Vec2 worldPoint) const;

private:
    friend class TemplateBuilder;
    friend class World;

    Node() = default;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (auto* match = ComponentAs<T>(component.get())) found.push_back(match);
        }
        for (const auto& child : _children) child->Collect(found);
    }
    template <class T>
    void CollectRunning(std::vector<T*>& found) const {
        if (!_activeInTree) return;
        for (const auto& component : _components) {
            auto* match = ComponentAs<T>(component.get());
            if (match && match->IsRunning()) found.push_back(match);
        }
        for (const auto& child : _children) child->CollectRunning(found);
    }

    Component& Attach(std::unique_ptr<Component> component);
    Component& AttachAndCreate(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void MarkActivity();
    void MarkDying(std::vector<Component*>& components);
    void EndLives();
    void InvalidatePose();
    const Transform& WorkOutPose() const;
    [[nodiscard]] Vec2 AnchorPoint() const;
    [[nodiscard]] Vec2 AnchorSpan() const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Rect _anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{};
    Vec2 _sizeDelta{};
    Vec2 _scale{1};
    float _angle = 0;

    mutable Transform _toWorld;
    mutable std::uint32_t _poseStamp = 0;
    mutable bool _poseIsStale = true;
    bool _active = true;
    bool _activeInTree = true;
    bool _dying = false;
};

}  // namespace lake
