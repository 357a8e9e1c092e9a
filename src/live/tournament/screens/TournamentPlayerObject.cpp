/*
 * Fills one leaderboard row and keeps the player's own row in sight. Init stores the dialog, the
 * tournament type and the place; a later tap on the chest uses the last two to look up its prize.
 * On the own row, each late frame compares the row's node with the dialog's dummy and hangs _root
 * under one or the other. The row's node itself stays in the list, so it goes on marking where the
 * row belongs.
 */
#include "live/tournament/screens/TournamentPlayerObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/ui/buttons/ButtonClickVisual.h"
#include "live/tournament/TournamentController.h"
#include "live/tournament/screens/TournamentDialog.h"
#include "live/tournament/screens/TournamentRewardList.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lake {
namespace {

constexpr int kMedals = 3;
constexpr int kChestKinds = 4;

}  // namespace

void TournamentPlayerObject::Bind(Bindings& bindings) {
    bindings.Link("root", _root);
    bindings.Link("background", _background);
    bindings.Link("regionImage", _regionImage);
    bindings.Link("placeLabel", _placeLabel);
    bindings.Link("playerNameLabel", _playerNameLabel);
    bindings.Link("starCountLabel", _starCountLabel);
    bindings.Link("placeIcon1", _placeIcon1);
    bindings.Link("placeIcon2", _placeIcon2);
    bindings.Link("placeIcon3", _placeIcon3);
    bindings.Link("rewardDummy", _rewardDummy);
    bindings.Link("rewardListDummy", _rewardListDummy);
    bindings.Value("placeColorNotPrize", _placeColorNotPrize);
    bindings.Value("ownRowColor", _ownRowColor);
    bindings.TemplatePath("tournamentRewardListTemplate", _tournamentRewardListTemplate);
}

void TournamentPlayerObject::Init(TournamentDialog& dialog, TournamentType tournamentType, int place,
                                  const std::string& name, const std::string& region, int scores, bool isMain) {
    _dialog = dialog;
    _tournamentType = tournamentType;
    SetRegion(region);
    SetPlace(place);
    if (isMain) MarkAsOwn();
    ChangeName(name);
    _starCountLabel->SetText(std::to_string(scores));
}

void TournamentPlayerObject::ChangeName(const std::string& name) {
    _playerNameLabel->SetText(name);
}

void TournamentPlayerObject::SetRegion(const std::string& region) {
    const GameResources& resources = GameResources::Instance();
    const SpriteRef flag = resources.GetRegionIconByName(region);
    // A region without a flag gets the "undefined" sprite. The size is taken afterwards because it
    // depends on the sprite that was chosen.
    _regionImage->SetSprite(flag ? flag : resources.GetRegionIconByName("undefined"));
    _regionImage->SetNativeSize();
}

void TournamentPlayerObject::SetPlace(int place) {
    _place = place;
    _placeLabel->SetText(std::to_string(place));
    _placeIcon1->SetActive(place == 1);
    _placeIcon2->SetActive(place == 2);
    _placeIcon3->SetActive(place == 3);
    // Places 1 to 3 keep the label's own colour and show their icon. Place 4, for example, shows
    // no icon and takes the other tint.
    if (place < 1 || place > kMedals) _placeLabel->Tint = _placeColorNotPrize;
}

// --- The own row ---

void TournamentPlayerObject::MarkAsOwn() {
    _isMain = true;
    _background->Tint = _ownRowColor;
    _button = _root->Add<Button>();
    _button->OnClick(*this, [this] { _dialog->ScrollToPlayerObject(*this); });
    _buttonClickVisual = _root->Add<ButtonClickVisual>();
    SetPinned(false);
}

void TournamentPlayerObject::OnLateFrame() {
    if (!_isMain) return;
    // The row's node is measured, not _root: once pinned, _root sits at the dummy and would no
    // longer tell where the row lies. With the dummy at y 100, a row at 60 is pinned and a row at
    // exactly 100 is not.
    const bool liesBelow = GetNode().Position().y < _dialog->DummyToPlayerObject().Position().y;
    // Reparents when the row crosses the dummy, not on each frame.
    if (liesBelow != _wasAttach) SetPinned(liesBelow);
}

void TournamentPlayerObject::SetPinned(bool pinned) {
    _wasAttach = pinned;
    _root->SetParent(pinned ? _dialog->DummyToPlayerObject() : GetNode(), Keep::LocalPose);
    _root->SetLocalPosition({});
    _button->SetEnabled(pinned);
    _buttonClickVisual->SetEnabled(pinned);
}

// --- The chest ---

void TournamentPlayerObject::SetCoinsPrize(int number) {
    // Ranks above 4 share the last chest: 2 gives "Prize_2" and 6 gives "Prize_4".
    const std::string path = fmt::format("Prefabs/Tournament/IconRewards/Prize_{}", std::min(number, kChestKinds));
    if (Utility::myassert(Templates::Has(path), this)) _chest = Instantiate(path, *_rewardDummy);
    if (!_chest) return;
    _chest->SetLocalPosition({});
    if (auto* button = _chest->Get<Button>()) button->OnClick(*this, [this] { OpenRewardList(); });
}

void TournamentPlayerObject::OnFrame() {
    if (IgnorLeftTime > 0) IgnorLeftTime -= Time::Delta();
}

void TournamentPlayerObject::OpenRewardList() {
    // The bubble remains a child of the dummy until its closing tween ends, so a second one can't
    // open over it. The countdown, set by the bubble as it closes, covers the moment after that.
    if (IgnorLeftTime > 0 || _rewardListDummy->ChildCount() > 0) return;
    const auto prize = TournamentController::GetTournamentRewardInfos(_tournamentType, _place);
    if (prize.empty()) return;
    auto* popup = Instantiate<TournamentRewardList>(_tournamentRewardListTemplate, *_rewardListDummy);
    if (popup) popup->Init(prize, *this);
}

}  // namespace lake
