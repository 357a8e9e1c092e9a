/*
 * Keeps a tree in which a parent owns its children and each child points back to it. Whether a
 * node is active in the tree is stored in the node and passed down when a switch or a parent
 * changes; the components hear of it after the flags are set. `Destroy` only queues a node with
 * the world. `DestroyImmediately` does the work in stages, so that the hooks run while the whole
 * branch still exists.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/base/Diagnostics.h"
#include "platform/base/Parse.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"

namespace lake {

// --- Tree ---

void Node::SetParent(Node& parent, Keep keep) {
    if (_dying || parent._dying || parent.IsUnder(*this)) {
        ReportAssert("\"" + Name + "\" can't be moved under \"" + parent.Name + "\"");
        return;
    }
    // Taken before the move, while the old parent still determines them.
    const Vec2 position = Position();
    const Vec2 worldScale = WorldScale();
    const Vec2 size = Size();
    const float angle = Angle();

    // Between the two lists this pointer is the node's only owner.
    std::unique_ptr<Node> self = Detach();
    _parent = &parent;
    parent._children.push_back(std::move(self));
    InvalidatePose();

    if (keep == Keep::WorldPose) {
        SetSize(size);
        SetAngle(angle);
        // The local scale is what is left after the parent's: a world scale of 3 under a parent of
        // 2 becomes 1.5. A flat parent offers nothing to divide by, so the scale stays.
        if (!parent.ToWorld().IsFlat()) SetScale(worldScale / parent.WorldScale());
        SetPosition(position);
    }
    // The new parent may differ in activity from the old one, and the components must hear of
    // that.
    RefreshActivity();
}

Node& Node::AddChild(std::string name) {
    Node& child = *_children.emplace_back(new Node);
    child.Name = std::move(name);
    child._parent = this;
    // Taken over directly, without `RefreshActivity`: a new node has no components that would need
    // to be told.
    child._activeInTree = _activeInTree;
    return child;
}

// The list is a copy, which stays the same when children are added or moved while a caller goes
// through it.
std::vector<Node*> Node::Children() const {
    std::vector<Node*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<Node>::get);
    return children;
}

// Order of a walk that visits a parent before its children. The deeper node first climbs to the
// other's depth, then both climb until they share a parent, whose list of children decides.
bool Node::ComesBefore(const Node& other) const {
    const auto depthOf = [](const Node* node) {
        int depth = 0;
        for (; node->_parent; node = node->_parent) ++depth;
        return depth;
    };
    const Node* mine = this;
    const Node* theirs = &other;
    int myDepth = depthOf(mine);
    int theirDepth = depthOf(theirs);
    // An ancestor comes before everything under it.
    for (; myDepth > theirDepth; --myDepth) {
        mine = mine->_parent;
        if (mine == theirs) return false;
    }
    for (; theirDepth > myDepth; --theirDepth) {
        theirs = theirs->_parent;
        if (theirs == mine) return true;
    }
    if (mine == theirs) return false;
    while (mine->_parent != theirs->_parent) {
        mine = mine->_parent;
        theirs = theirs->_parent;
    }
    // Two roots of separate trees have no order.
    if (!mine->_parent) return false;
    for (const auto& sibling : mine->_parent->_children) {
        if (sibling.get() == mine || sibling.get() == theirs) return sibling.get() == mine;
    }
    return false;
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    // An index out of range goes to the nearest end. Rotating keeps the others in order: in A B C
    // D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

// Follows the steps one by one and gives up at the first that fails, such as ".." at the root. Of
// children with the same name the first is taken.
Node* Node::Find(std::string_view path) {
    Node* node = this;
    for (const std::string_view step : SplitWords(path, "/")) {
        if (step == "..") {
            node = node->_parent;
        } else if (step != ".") {
            const auto child = std::ranges::find_if(node->_children, [&](const auto& c) { return c->Name == step; });
            node = child == node->_children.end() ? nullptr : child->get();
        }
        if (!node) return nullptr;
    }
    return node;
}

// Searches level by level, so the nearest match wins, and the node itself is not considered. The
// queue grows during the walk, which is why it is read by index.
Node* Node::FindDescendant(std::string_view name) const {
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->Name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

// A node counts as under itself, so `SetParent` also refuses to make a node its own parent.
bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

// Nameless nodes at the top are left out: "Title" in "Menu" under a nameless root gives
// "Menu/Title".
std::string Node::Path() const {
    const std::string above = _parent ? _parent->Path() : "";
    return above.empty() ? Name : above + "/" + Name;
}

// Needs a parent, which it uses unchecked. The caller receives the ownership and must keep it, or
// the node is deleted.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

// --- Life ---

void Node::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    const bool wasActive = _activeInTree;
    MarkActivity();
    if (wasActive == _activeInTree) return;
    // Every flag is settled before the first hook runs, since a hook may switch things again.
    for (Component* component : GetAllInChildren<Component>()) component->SyncRunning();
}

void Node::MarkActivity() {
    const bool activeInTree = _active && !_dying && (!_parent || _parent->_activeInTree);
    // Activity depends on the node itself and on its parent, so where nothing changes here the
    // branch below needn't be visited.
    if (activeInTree == _activeInTree) return;
    _activeInTree = activeInTree;
    for (const auto& child : _children) child->MarkActivity();
}

void Node::Destroy() {
    World::Get()._toDestroy.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
    DelayedCall(*this, seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    // The list can be walked directly, since `Destroy` only queues and removes no child.
    for (const auto& child : _children) child->Destroy();
}

// Does nothing for a root or for a node that is already on its way out. The order matters: all
// flags first, then `OnDisable` for what was running, then `OnDestroy`, and only then the end of
// the lives.
void Node::DestroyImmediately() {
    if (_dying || !_parent) return;
    std::vector<Component*> components;
    MarkDying(components);
    for (Component* component : components) component->SyncRunning();
    for (Component* component : components) {
        if (component->_created) component->OnDestroy();
    }
    EndLives();
    // The node leaves the tree but is handed to the world and not deleted here, so a hook or a
    // caller further up may still be inside one of its methods.
    World::Get()._destroyed.push_back(Detach());
}

void Node::MarkDying(std::vector<Component*>& components) {
    // A branch that is already being destroyed is passed over, so its components don't get their
    // hooks twice.
    if (_dying) return;
    _dying = true;
    _activeInTree = false;
    for (const auto& component : _components) components.push_back(component.get());
    for (const auto& child : _children) child->MarkDying(components);
}

void Node::EndLives() {
    // Set again because a hook may have added nodes after `MarkDying` went through.
    _dying = true;
    EndLife();
    for (const auto& component : _components) component->EndLife();
    for (const auto& child : _children) child->EndLives();
}

// --- Components ---

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

Component& Node::AttachAndCreate(std::unique_ptr<Component> component) {
    Component& attached = Attach(std::move(component));
    // `Create` must come first: `SyncRunning` doesn't start a component that isn't created.
    // `Attach` alone runs no hooks.
    attached.Create();
    attached.SyncRunning();
    return attached;
}

}  // namespace lake
