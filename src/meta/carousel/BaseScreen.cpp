/*
 * Switches a page's content on and off and keeps its listed nodes clear of the safe area, using
 * heights remembered from the first time.
 */
#include "meta/carousel/BaseScreen.h"

#include <algorithm>

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/layout/Group.h"

namespace lake {

void BaseScreen::Bind(Bindings& bindings) {
    bindings.Link("root", _root);
    bindings.Own(_canvasGroup);
    bindings.Link("safeAreaObjects", _safeAreaObjects);
}

void BaseScreen::SetScreenActive() {
    // The flag starts out true, so OnScreenActivated is heard only after the page has once been
    // switched off.
    if (m_screenActive) return;
    m_screenActive = true;
    _root->SetActive(true);
    OnScreenActivated();
}

void BaseScreen::SetScreenUnactive() {
    m_screenActive = false;
    _root->SetActive(false);
}

void BaseScreen::ApplaySafeArea() {
    for (const Ref<Node>& obj : _safeAreaObjects) SetSafeArea(*obj);
}

void BaseScreen::SetSafeArea(Node& obj) {
    const auto found = std::ranges::find_if(_safeAreaObjects, [&obj](const Ref<Node>& node) { return node == &obj; });
    if (found == _safeAreaObjects.end()) return;
    _initPositionElementsForSafeArea.resize(_safeAreaObjects.size());
    std::optional<float>& initY =
        _initPositionElementsForSafeArea[static_cast<std::size_t>(found - _safeAreaObjects.begin())];
    // Each shift starts from the first height, so repeated calls don't add up: 800 with a shift of
    // 60 gives 740 every time.
    if (!initY) initY = obj.Position().y;
    obj.SetGlobalY(*initY - Main().SafeAreaHudShift());
}

void BaseScreen::SetInteractive(bool interactive) {
    _canvasGroup->Interactive = interactive;
}

}  // namespace lake
