#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace lake {

class Group;

/// A page's value is its index in the carousel and in the tab bar.
enum class TypeScreen { STORE, MAIN_MENU, LOCATION, OPTIONS };

/// One page of the carousel. It stands on the page's node beside a group, and its content lies under `root`, which
/// is active only while the page is in view. A subclass that overrides `Bind` calls this class's first.
class BaseScreen : public Component {
public:
    [[nodiscard]] TypeScreen GetTypeScreen() const { return m_type; }
    [[nodiscard]] Node& Root() const { return *_root; }

    /// The page comes into view, and has left it.
    void SetScreenActive();
    void SetScreenUnactive();
    /// Lowers the nodes listed in `safeAreaObjects` clear of a notch.
    virtual void ApplaySafeArea();
    /// Only the first page shown hears this, once.
    virtual void ShowCompleted() {}
    /// The strip starts to move, and comes to rest.
    virtual void OnScroll() {}
    virtual void OnStay() {}

protected:
    explicit BaseScreen(TypeScreen type) : m_type(type) {}

    void Bind(Bindings& bindings) override;
    /// The root has just been switched on again.
    virtual void OnScreenActivated() {}

    [[nodiscard]] bool IsScreenActive() const { return m_screenActive; }
    /// One of `safeAreaObjects`, from where it was first found.
    void SetSafeArea(Node& obj);
    void SetInteractive(bool interactive);

private:
    TypeScreen m_type;
    Ref<Node> _root;
    Ref<Group> _canvasGroup;
    std::vector<Ref<Node>> _safeAreaObjects;
    /// Their heights as they were first found, by their places in that list.
    std::vector<std::optional<float>> _initPositionElementsForSafeArea;
    bool m_screenActive = true;
};

}  // namespace lake
