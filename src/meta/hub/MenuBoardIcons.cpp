/*
 * Gives the tournaments, the coin generator and the special offer their buttons in the HUD, and
 * removes those of the tournaments and the offer again. CreateLiveFeatures makes the offers
 * controller and InitOfferIcons uses it unchecked, so it has to run before InitIcons. New icons
 * pass through AddIcon, which rebuilds the layout of their container and sets _framesToPlaceIcons
 * anew. The height of the two side columns is derived from the top HUD.
 */
#include "core/Game.h"
#include "live/tournament/TournamentController.h"
#include "meta/generator/GeneratorCoins.h"
#include "meta/generator/GeneratorCoinsIcon.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Layout.h"
#include "shop/offers/OfferButton.h"
#include "shop/offers/OffersController.h"

namespace lake {

namespace {

/// A new icon has two frames to find its size.
constexpr int kFramesToPlaceIcons = 3;
constexpr float kColumnsMoveTime = 0.3f;

}  // namespace

void MenuBoard::CreateLiveFeatures() {
    if (Profile().GetGeneratorCoinsInfo()._wasGenerated) _generatorCoins = std::make_shared<GeneratorCoins>();
    CreateEventModels();
    _offersController = std::make_shared<OffersController>();
    Tournaments()->Init();
}

// The generator step has to precede CheckNeedShowIconToHud: it may create the generator, and
// without one no icon is shown.
void MenuBoard::InitIcons(bool fromAwake) {
    InitTournamentIcons();
    InitGeneratorCoinsIcon();
    InitTipsRushIcon();
    InitBattlePassIcon();
    InitOfferIcons(fromAwake);
    CheckNeedShowIconToHud(fromAwake);
    _framesToPlaceIcons = kFramesToPlaceIcons;
}

/// The generator's icon, which doesn't fade in; at creation also those of the events that run.
void MenuBoard::CheckNeedShowIconToHud(bool fromAwake) {
    ShowIfNeedGenerateCoinsIcon(false);
    if (!fromAwake) return;
    UpdateVisibleTipsRushIcon();
    UpdateVisibleBattlePassIcon();
}

// --- The tournaments' buttons ---

void MenuBoard::InitTournamentIcons() {
    for (const std::string& templatePath : Tournaments()->GetButtonsTemplateToCreate()) {
        if (Node* button = AddIconInLeftHud(templatePath)) Tournaments()->AddTournamentButton(*button);
    }
    Tournaments()->UpdateTournamentButtons();
}

void MenuBoard::CheckNeedRemoveTournamentIcons() {
    for (Node* button : Tournaments()->GetButtonsToRemove()) {
        // The controller gives the button up while its node still exists.
        Tournaments()->RemoveTournamentButton(*button);
        button->Destroy();
    }
}

// --- The coin generator ---

void MenuBoard::InitGeneratorCoinsIcon() {
    // An existing generator ends the call here, so its record in the profile isn't replaced by a
    // new one.
    if (_generatorCoins || !GeneratorCoins::IsAvailable()) return;
    GeneratorCoinsInfo& info = Profile().GetGeneratorCoinsInfo();
    info = GeneratorCoins::GenerateInfo();
    // `info` refers to the profile's own record. ObjectHighlight reads a remaining time of 0 as a
    // generator that has run out.
    info._remainingActiveTime = 0;
    _generatorCoins = std::make_shared<GeneratorCoins>();
}

void MenuBoard::ShowIfNeedGenerateCoinsIcon(bool smoothly) {
    if (!_generatorCoins || _generatorCoins->Icon) return;
    const Node* node = AddIconInLeftHud(GeneratorCoins::GetIconObj());
    auto* icon = node ? node->Get<GeneratorCoinsIcon>() : nullptr;
    if (!icon) return;
    icon->Init(*_generatorCoins);
    if (smoothly) icon->ShowSmoothly();
}

// More than a getter: it also marks the icon as used by a tutorial, so call it for that purpose
// alone. Null while there is no icon.
Node* MenuBoard::GetGeneratorCoinsButton() {
    if (!_generatorCoins || !_generatorCoins->Icon) return nullptr;
    _generatorCoins->Icon->ForTutorial = true;
    return &_generatorCoins->Icon->GetNode();
}

// --- The special offer ---

void MenuBoard::InitOfferIcons(bool fromAwake) {
    OffersController& offers = *_offersController;
    offers.CheckNeedShowLastCast();
    offers.CheckNeedCreateNewOfferInfo();
    // A button that is already there isn't doubled when InitIcons runs again.
    if (!offers.CurrentOfferInfo()._enable || offers.OfferButton) return;

    const std::string path = OffersController::GetButtonOfferTemplateByName(offers.CurrentOfferInfo()._name);
    const Node* icon = path.empty() ? nullptr : AddIconInRightHud(path);
    if (Utility::myassert(icon != nullptr, this)) offers.OfferButton = icon->Get<OfferButton>();
    if (fromAwake) offers.CheckNeedShowDialogAfterCreateOfferButton();
}

void MenuBoard::RemoveOfferButtons() {
    // The controller's reference is cleared before the icon is removed, so a second call does
    // nothing and InitOfferIcons can make a new button.
    if (const Ref<OfferButton> icon = std::exchange(_offersController->OfferButton, nullptr)) icon->RemoveIcon(true);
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

// With the screen's top at 960, a top HUD 120 high and a safe area shift of 40, the columns stand
// at 960 - 120 - 40 = 800.
float MenuBoard::IconColumnsY() const {
    return Screen::Bounds().max.y - _menuTopHud->Size().y - Main().SafeAreaHudShift();
}

void MenuBoard::RecalculatePositionsIconsHudDependingOnFilling(bool smoothly) {
    // The top HUD comes first, because IconColumnsY reads its size.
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
