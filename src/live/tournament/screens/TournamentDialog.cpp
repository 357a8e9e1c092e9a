/*
 * Shows the leaderboard and, for a finished tournament, pays out the prize. Whether it is finished
 * is read once at creation, and that settles what the play button does; `Claim` asks the
 * tournament again before it pays. The rows are built in the first frame in the order of the
 * entries, and the player's own row is kept for name changes and for its chest. The prize is taken
 * either through the reward dialog, which calls back, or directly when there is no chest.
 */
#include "live/tournament/screens/TournamentDialog.h"

#include <algorithm>

#include "core/Game.h"
#include "core/dialogs/HandOver.h"
#include "core/ui/Clock.h"
#include "levelflow/end/RewardDialog.h"
#include "live/common/LiveEvents.h"
#include "live/tournament/TournamentController.h"
#include "live/tournament/screens/TournamentAboutDialog.h"
#include "live/tournament/screens/TournamentPlayerObject.h"
#include "live/tournament/screens/TournamentTexts.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Layout.h"

namespace lake {
namespace {

constexpr float kNameEditorDelay = 0.5f;
constexpr float kScrollTime = 0.3f;
constexpr float kSlideTime = 0.3f;

}  // namespace

void TournamentDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Enum("type", _type, kTournamentTypeNames);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("playButton", _playButton);
    bindings.Link("labelPlayButton", _labelPlayButton);
    bindings.Link("tipsRushAboutButton", _tipsRushAboutButton);
    bindings.Link("tournamentTimeLabel", _tournamentTimeLabel);
    bindings.Link("clock", _clock);
    bindings.Link("header", _header);
    bindings.Link("bottomPart", _bottomPart);
    bindings.Link("scrollView", _scrollView);
    bindings.Link("contentRoot", _contentRoot);
    bindings.Link("dummyToPlayerObject", _dummyToPlayerObject);
    bindings.TemplatePath("playerTemplate", _playerTemplate);
}

void TournamentDialog::OnCreate() {
    Dialog::OnCreate();
    _tournament = Tournaments()->GetTournamentByType(_type);
    _tournamentFinished = _tournament && _tournament->IsFinished();
    if (_tournamentFinished) _clock->SetEnable(false);
}

void TournamentDialog::OnFirstFrame() {
    _buttonClose->OnClick(*this, [this] { Hide({.delay = kCloseDelay}); });
    _tipsRushAboutButton->OnClick(*this, [this] { OpenDescription(); });
    CreateRows();
    InitPlayButton();
    ApplySafeArea();
    OfferNameEditor();
}

void TournamentDialog::OnFrame() {
    // A finished tournament counts as over, whatever time it still has left.
    const bool hasTime = !_tournamentFinished && _tournament && _tournament->GetTournamentTimeLeft() > 0;
    _tournamentTimeLabel->SetText(hasTime ? Utility::GetTimeStr(_tournament->WholeSecondsLeft())
                                          : GameText(TournamentTexts::kOver));
    if (!hasTime) _clock->SetEnable(false);
}

void TournamentDialog::ApplySafeArea() {
    const float shift = NotchShift();
    // The header and the top of the list go down by the same shift, which keeps the gap between
    // them. The header moves from where it is now, so a second call would move it again.
    _header->SetLocalY(_header->LocalPosition().y - shift);
    LowerTopEdge(_scrollView->GetNode(), shift);
}

// --- The rows ---

void TournamentDialog::CreateRows() {
    if (!_tournament) return;
    for (const TournamentPlayerData& entry : _tournament->GetAllPlayersTournamentData()) CreateRow(entry);
    // Once, after the last row, instead of once for each row.
    Layout::Rebuild(*_contentRoot);
}

void TournamentDialog::CreateRow(const TournamentPlayerData& entry) {
    const bool isMain = _tournament->IsOwnEntry(entry);
    const InternetUserData* profile = _tournament->GetPlayerInfoByUid(entry.player_uid);
    // The list of profiles may lack the player's own, and the stored one then stands in.
    if (!profile && isMain) profile = &Tournaments()->GetUserData();
    Utility::myassert(profile != nullptr, this);
    // Banned players are left out, but the player's own row is made even under a ban.
    if (!profile || (profile->ban != 0 && !isMain)) return;

    auto* row = Instantiate<TournamentPlayerObject>(_playerTemplate, *_contentRoot);
    if (!row) return;
    const std::string name = profile->name.empty() ? InternetUserData::DefaultName(entry.player_uid) : profile->name;
    row->Init(*this, _type, entry._number, name, profile->region, entry.scores, isMain);
    if (isMain && !_mainPlayerItem) _mainPlayerItem = row;

    _tournamentPlayerObjects.emplace_back(row);
    // Counts the rows made so far, not the entries: when one entry has been left out, the third
    // entry is row 2.
    const auto number = static_cast<int>(_tournamentPlayerObjects.size());
    if (number <= TournamentController::kLastPrizePlace) row->SetCoinsPrize(number);
}

void TournamentDialog::UpdateUserName(const std::string& name) {
    if (_mainPlayerItem) _mainPlayerItem->ChangeName(name);
}

void TournamentDialog::ScrollToPlayerObject(const TournamentPlayerObject& row) {
    const auto lastIndex = static_cast<float>(_tournamentPlayerObjects.size()) - 1;
    // The first row gives 1 and the last gives 0: of 5 rows, the second has index 1 and gives 1 -
    // 1/4 = 0.75. The lower bound of 1 keeps a single row from dividing by zero.
    const float target = 1 - static_cast<float>(row.GetNode().SiblingIndex()) / std::max(lastIndex, 1.f);
    // Touches are off while the list scrolls, so that a drag can't pull against the tween.
    BlockRaycasts(true);
    ScrollSmoothly(*this, *_scrollView, target, kScrollTime).OnComplete(*this, [this] { BlockRaycasts(false); });
}

// --- The dialogs above it ---

void TournamentDialog::OfferNameEditor() {
    if (Tournaments()->CheckWasShownChangeNameDialog()) return;
    // The name editor lifts this block when it closes. The offer is recorded as soon as it is
    // made, so closing the editor without a change doesn't bring it back.
    BlockRaycasts(true);
    Dialogs().StartDialog(DialogType::ChangeName, kNameEditorDelay);
    Tournaments()->WasShowChangeNameDialog();
}

void TournamentDialog::OpenDescription() {
    auto* about = TournamentAboutDialog::Create(TournamentTexts::kRules);
    // Leaves before the block is set, since without the description nothing would lift it.
    if (!about) return;
    BlockRaycasts(true);
    about->HideButtonPlay();
    about->EnableFade(true);
    // Tells the description to lift the block when it closes; without this the leaderboard would
    // stay deaf to touches.
    about->OpenedFromTournamentDialog = true;
    about->Show(kOpenDelay);
}

// --- Playing on, or claiming the prize ---

void TournamentDialog::InitPlayButton() {
    // Time alone doesn't settle the places: only the final leaderboard does.
    if (!_tournamentFinished) {
        _labelPlayButton->SetText(GameText(TournamentTexts::kPlay));
        _playButton->OnClick(*this, [this] { HandOverToLevelStart(*this); });
        return;
    }
    // The way out leads through the claim, even with no prize, because claiming is what removes
    // the tournament.
    _buttonClose->GetNode().SetActive(false);
    _labelPlayButton->SetText(
        GameText(EarnedPrize().empty() ? TournamentTexts::kNoPrize : TournamentTexts::kClaimPrize));
    _playButton->OnClick(*this, [this] { Claim(); });
}

std::vector<TournamentRewardedData> TournamentDialog::EarnedPrize() const {
    // A place alone earns nothing: first place with 0 points gives an empty prize.
    if (!_tournament || _tournament->GetMainTournamentData().scores <= 0) return {};
    return TournamentController::GetTournamentRewardInfos(_type, _tournament->GetMainTournamentData()._number);
}

void TournamentDialog::Claim() {
    // Comes first so that a second tap can't start another claim while this one runs.
    BlockRaycasts(true);
    // A reply may have removed or reopened the tournament since the dialog was made.
    if (!_tournament || !_tournament->IsFinished()) return Hide({.delay = kCloseDelay});

    const std::vector<TournamentRewardedData> prize = EarnedPrize();
    if (!prize.empty() && _mainPlayerItem && _mainPlayerItem->Chest()) {
        return OpenChest(*_mainPlayerItem->Chest(), prize);
    }
    // A prize that has no chest to come out of is paid all the same.
    TakePrize(prize);
    Profile().CoinsLabelOutdated.Emit();
    Hide({.delay = kCloseDelay});
}

// An empty prize passes through here too, so that the tournament is removed in that case as well.
void TournamentDialog::TakePrize(const std::vector<TournamentRewardedData>& prize) {
    TournamentController::GiveReward(prize);
    // The saved profile must have the prize before the saved tournaments stop owing it.
    Main().Save(false);
    Tournaments()->RemoveTournament(_tournament);
}

void TournamentDialog::OpenChest(Node& chest, const std::vector<TournamentRewardedData>& prize) {
    auto* reward = Dialogs().CreateDialog<RewardDialog>(DialogType::Reward);
    // Nothing has been paid and the tournament is still held, so the prize remains owed.
    if (!reward) return Hide({.delay = kCloseDelay});
    // The callback holds its own copy of the prize, since the list in `Claim` is gone once that
    // returns.
    reward->InitForTournament(chest, *this, prize, {*this, [this, prize] { TakePrize(prize); }});
    reward->Show();
    SlideBottomPartAway();
}

void TournamentDialog::SlideBottomPartAway() {
    Node& list = _scrollView->GetNode();
    const float height = _bottomPart->Size().y;
    TweenMoveLocalY(*_bottomPart, _bottomPart->LocalPosition().y - height, kSlideTime).WithEase(Ease::InQuart);
    // The list grows into the space the bottom part leaves. For a height of 200 it gets 200 taller
    // and moves down 100, which keeps its top edge still if its pivot is in the middle. The three
    // tweens share time and easing so that the edges travel together.
    TweenSize(list, list.Size() + Vec2(0, height), kSlideTime).WithEase(Ease::InQuart);
    TweenMoveLocalY(list, list.LocalPosition().y - height / 2, kSlideTime).WithEase(Ease::InQuart);
}

}  // namespace lake
