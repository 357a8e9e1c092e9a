#include "core/Game.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Layout.h"

namespace lake {

namespace {

/// A new icon has two frames to find its size.
constexpr int kFramesToPlaceIcons = 3;
constexpr float kColumnsMoveTime = 0.3f;

}  // namespace

void MenuBoard::CreateLiveFeatures() {
    CreateEventModels();
}

void MenuBoard::InitIcons(bool fromAwake) {
    InitTipsRushIcon();
    InitBattlePassIcon();
    if (fromAwake) {
        UpdateVisibleTipsRushIcon();
        UpdateVisibleBattlePassIcon();
    }
    _framesToPlaceIcons = kFramesToPlaceIcons;
}

// --- The icons' places ---

Node* MenuBoard::AddIconInLeftHud(std::string_view templatePath) {
    return AddIcon(templatePath, *_iconLeftHud);
}

Node* MenuBoard::AddIconInRightHud(std::string_view templatePath) {
    return AddIcon(templatePath, *_iconRightHud);
}

Node* MenuBoard::AddIconInTopHud(std::string_view templatePath) {
    return AddIcon(templatePath, *_menuTopHud);
}

Node* MenuBoard::AddIcon(std::string_view templatePath, Node& place) {
    Node* icon = Instantiate(templatePath, place);
    Layout::Rebuild(place);
    _framesToPlaceIcons = kFramesToPlaceIcons;
    return icon;
}

float MenuBoard::IconColumnsY() const {
    return Screen::Bounds().max.y - _menuTopHud->Size().y - Main().SafeAreaHudShift();
}

void MenuBoard::RecalculatePositionsIconsHudDependingOnFilling(bool smoothly) {
    Layout::Rebuild(*_menuTopHud);
    for (Node* column : {&*_iconLeftHud, &*_iconRightHud}) {
        if (smoothly) {
            TweenMoveLocalY(*column, IconColumnsY(), kColumnsMoveTime);
        } else {
            column->SetLocalY(IconColumnsY());
        }
    }
}

}  // namespace lake
