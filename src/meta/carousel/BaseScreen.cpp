#include "meta/carousel/BaseScreen.h"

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
    if (m_screenActive) return;
    m_screenActive = true;
    _root->SetActive(true);
    OnScreenActivated();
}

void BaseScreen::SetScreenUnactive() {
    m_screenActive = false;
    _root->SetActive(false);
}

void BaseScreen::ApplySafeArea() {
    for (std::size_t i = 0; i < _safeAreaObjects.size(); ++i) {
        Node& node = *_safeAreaObjects[i];
        if (i == _initPositionElementsForSafeArea.size()) _initPositionElementsForSafeArea.push_back(node.Position().y);
        node.SetGlobalY(_initPositionElementsForSafeArea[i] - Main().SafeAreaHudShift());
    }
}

void BaseScreen::SetInteractive(bool interactive) {
    _canvasGroup->Interactive = interactive;
}

}  // namespace lake
