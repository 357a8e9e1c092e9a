/*
 * Lets the player pick start boosters before a level and keeps the profile, the buttons and the
 * board in step. A tap is paid for at once, from stock or in coins, and the way it was paid is
 * kept in `_activeBoostersByCount` or `_activeBoostersByCoins`. `SelectBooster` then tells the
 * board what is needed and at what cost. Taking a booster back clears the board's request and
 * refunds by the same record, so payment has to come before selection. Boosters with unlimited
 * time and tutorial boosters skip the payment.
 */
#include <algorithm>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "levelflow/LevelFlow.h"
#include "levelflow/start/ItemCountView.h"
#include "levelflow/start/LevelStartBoosterButton.h"
#include "levelflow/start/LevelStartDialog.h"
#include "levelflow/start/LockObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr int kUnlocksAfterText = 86;
// Compared with a negative result counter: with 3 here, -3 brings the focus and -2 doesn't.
constexpr int kLossesBeforeFocus = 3;
constexpr float kFocusStagger = 0.3f;
// Serves both as the delay of the store dialog and as the time that taps stay blocked, so the two
// end together.
constexpr float kNoCoinsWarningTime = 1.5f;
constexpr float kTooltipDrop = 105;

/// How a start booster is asked of the board, and what it says while it is locked.
struct StartBooster {
    ItemViewType type;
    // Pointers to members let one function write the fields of whichever booster it is given.
    bool GameBoard::*need;
    int GameBoard::*cost;
    // Only fills in the tooltip's text. Whether the booster is locked is decided by the profile.
    int unlocksAfterLevel;
    LockObject::Direction tooltipDirection;
    // Moves the tooltip against its arrow: with the arrow at the left end it goes 150 to the
    // right, so that the arrow stays near the button.
    float tooltipShift;
};

constexpr std::array<StartBooster, 3> kBoosters{{
    {ItemViewType::StartMagnet, &GameBoard::NeedMagnetOnStart, &GameBoard::MagnetCost, 9, LockObject::Direction::Left,
     150},
    {ItemViewType::StartRocket, &GameBoard::NeedRocketOnStart, &GameBoard::RocketCost, 11,
     LockObject::Direction::Center, 0},
    {ItemViewType::StartShield, &GameBoard::NeedShieldOnStart, &GameBoard::ShieldCost, 13, LockObject::Direction::Right,
     -150},
}};

// The type must be one of the three in the table, because the search result is dereferenced
// without a check for the end.
const StartBooster& BoosterOf(ItemViewType type) {
    return *std::ranges::find(kBoosters, type, &StartBooster::type);
}

void RequestFromBoard(ItemViewType type, bool need, int cost) {
    GameBoard& board = *LevelBoard();
    board.*BoosterOf(type).need = need;
    board.*BoosterOf(type).cost = cost;
}

// The price depends on the current level and a coefficient, so it can differ between two calls.
// That is why the amount really paid is stored for the refund.
int PriceOf(ItemViewType type) {
    return GameResources::Instance().GetBoosterPrice(type, Profile().StartLevelCoeff(), Profile().CurrentLevelId);
}

}  // namespace

void LevelStartDialog::UpdateBoosterLabelPrice() {
    for (const ItemViewType type : kStartBoosters) {
        ItemCountView& badge = GetItemCountViewObj(type);
        if (badge.NeedUpdateLabelPrice) badge.SetItemCount();
    }
}

Node* LevelStartDialog::GetJokerBooster() {
    return GiveBoosterForTutorial(ItemViewType::StartMagnet);
}

Node* LevelStartDialog::GetRocketBooster() {
    return GiveBoosterForTutorial(ItemViewType::StartRocket);
}

Node* LevelStartDialog::GetShieldBooster() {
    return GiveBoosterForTutorial(ItemViewType::StartShield);
}

// Any type other than magnet and rocket gets the shield button.
LevelStartBoosterButton& LevelStartDialog::BoosterButton(ItemViewType type) const {
    if (type == ItemViewType::StartMagnet) return *_buttonBoosterMagnet;
    return type == ItemViewType::StartRocket ? *_buttonBoosterRocket : *_buttonBoosterShield;
}

ItemCountView& LevelStartDialog::GetItemCountViewObj(ItemViewType type) const {
    return BoosterButton(type).GetItemCountView();
}

void LevelStartDialog::OnBoosterMagnetClick() {
    OnBoosterClick(ItemViewType::StartMagnet);
}

void LevelStartDialog::OnBoosterRocketClick() {
    OnBoosterClick(ItemViewType::StartRocket);
}

void LevelStartDialog::OnBoosterShieldClick() {
    OnBoosterClick(ItemViewType::StartShield);
}

// An active button gives its booster back, an inactive one pays and selects. A free button skips
// the payment and, once active, can't be switched off.
void LevelStartDialog::OnBoosterClick(ItemViewType type) {
    const LevelStartBoosterButton& button = BoosterButton(type);
    if (button.IsActive()) {
        if (button.IsFree) return;
        DeselectBooster(type);
    } else {
        // This call already takes the payment, and `SelectBooster` below reads the record that it
        // leaves.
        if (!button.IsFree && !IsCanUseBooster(type)) return;
        SelectBooster(type);
    }
    if (!button.IsFree) UpdateBoosterLabelPrice();
    CheckNeedFocusForBoosters();
}

// The cost is the price paid in coins. It is 0 when no coin record exists, as for a booster from
// stock, a free one or an unlimited one.
void LevelStartDialog::SelectBooster(ItemViewType type) {
    BoosterButton(type).SetActive(true);
    const auto paid = _activeBoostersByCoins.find(type);
    RequestFromBoard(type, true, paid == _activeBoostersByCoins.end() ? 0 : paid->second);
}

// More than a question: true means that the booster has been paid for. Stock goes before coins, so
// with 2 in stock one is taken, 1 remains and the coins aren't touched. On false nothing has been
// taken.
bool LevelStartDialog::IsCanUseBooster(ItemViewType type) {
    User& user = Profile();
    if (!user.IsBoosterUnlocked(type)) {
        CreateLockBooster(type);
        return false;
    }
    if (user.GetItemCountByType(type) > 0) {
        _activeBoostersByCount.push_back(type);
        // The argument is a change and not a new total: -1 here, and 1 when `ResetBoosters` gives
        // it back.
        user.SetItemCountByType(type, -1);
        user.IncUnusedCountBooster(type, 1);
        return true;
    }
    const int price = PriceOf(type);
    if (!user.IsHaveCoins(price, kStoreOverDialog)) return false;
    // Keeps the exact amount, so that the refund matches it even if `PriceOf` gives another value
    // later.
    _activeBoostersByCoins[type] = price;
    user.DecCoinsCount(price, NameOf(type), true);
    user.IncCostPurchasedBoosters(price);
    return true;
}

// For a booster that wasn't paid for, `ResetBoosters` finds no record and refunds nothing.
void LevelStartDialog::DeselectBooster(ItemViewType type) {
    BoosterButton(type).SetActive(false);
    RequestFromBoard(type, false, 0);
    ResetBoosters(type);
}

// Each branch removes the record as it refunds, so a second call gives nothing back. Stock returns
// as one item and coins as the stored amount: 300 paid means 300 returned, whatever the price is
// now.
void LevelStartDialog::ResetBoosters(ItemViewType type) {
    if (std::erase(_activeBoostersByCount, type) > 0) {
        Profile().SetItemCountByType(type, 1);
        Profile().DecUnusedCountBooster(type, 1);
        GetItemCountViewObj(type).SetItemCount();
    } else if (const auto paid = _activeBoostersByCoins.extract(type)) {
        Profile().IncCoinsCount(paid.mapped(), true);
        Profile().DecCostPurchasedBoosters(paid.mapped());
    }
}

void LevelStartDialog::ResetAllBoosters() {
    for (const ItemViewType type : kStartBoosters) DeselectBooster(type);
}

/// A booster with unlimited time comes along by itself, and what was paid for it before that time began goes back.
void LevelStartDialog::CheckNeedSelectBoosterOnStart() {
    for (const ItemViewType type : kStartBoosters) {
        const bool unlimited = Profile().GetUnlimBoosterTime(type) > 0;
        // The player can't tap an unlimited booster, so it stays selected.
        BoosterButton(type).GetButton().SetInteractive(!unlimited);
        if (!unlimited) continue;
        // The refund has to come first. It drops the coin record, and `SelectBooster` then asks
        // the board for the booster at cost 0.
        ResetBoosters(type);
        SelectBooster(type);
    }
}

// Looks only at boosters bought with coins; those from stock play no part. The total is made of
// current prices, not of the stored amounts.
void LevelStartDialog::CheckIsHaveCoinsForActiveBoosters() {
    if (_activeBoostersByCoins.empty()) return;
    int total = 0;
    for (const auto& [type, paid] : _activeBoostersByCoins) total += PriceOf(type);
    if (Profile().IsHaveCoins(total, {.needStoreDlg = true, .storeDlgDelay = kNoCoinsWarningTime})) return;

    BlockClick(true);
    // Each badge bought with coins plays its warning while taps are blocked, and the timer below
    // lifts the block after 1.5 seconds.
    for (const auto& [type, paid] : _activeBoostersByCoins) GetItemCountViewObj(type).StartNoCoinsAction();
    DelayedCall(*this, kNoCoinsWarningTime, [this] { BlockClick(false); });
}

// Draws attention to unlocked boosters that are in stock but not selected, after a run of lost
// levels. It runs after each accepted tap too, so that a booster just selected gets `false`.
void LevelStartDialog::CheckNeedFocusForBoosters() {
    const User& user = Profile();
    if (user.CurrentCountGameResult() > -kLossesBeforeFocus) return;
    float delay = 0;
    for (const ItemViewType type : kStartBoosters) {
        if (!user.IsBoosterUnlocked(type)) continue;
        LevelStartBoosterButton& button = BoosterButton(type);
        // The delay grows only when `SetFocus` returns true, so a button that returns false leaves
        // no gap. Three that return true start at 0, 0.3 and 0.6 seconds.
        if (button.SetFocus(user.GetItemCountByType(type) > 0 && !button.IsActive(), delay)) delay += kFocusStagger;
    }
}

// Keeps to one tooltip at a time. Another tap on the same booster leaves the current one alone,
// and a tap on a different one hides it and makes a new one.
void LevelStartDialog::CreateLockBooster(ItemViewType type) {
    if (_lockObject) {
        if (_lockObject->ForType == type) return;
        _lockObject->Hide();
    }
    _lockObject = Instantiate<LockObject>(_lockBoosterTemplate, *_dialogRoot);
    if (!_lockObject) return;

    const StartBooster& booster = BoosterOf(type);
    const Vec2 buttonPosition = BoosterButton(type).GetNode().Position();
    // For the magnet this is 150 along x and -105 along y from the button.
    _lockObject->GetNode().SetPosition(buttonPosition + Vec2(booster.tooltipShift, -kTooltipDrop));
    _lockObject->ForType = type;
    // The pivot stays as it is, since the shift above has already placed the tooltip.
    _lockObject->SetDirection(booster.tooltipDirection, false);
    _lockObject->Show(FormatGameText(kUnlocksAfterText, booster.unlocksAfterLevel));
}

// Makes the booster free, so that the next tap selects it without payment, and unlocks it first if
// needed. The button isn't selected here; the caller gets its node.
Node* LevelStartDialog::GiveBoosterForTutorial(ItemViewType type) {
    LevelStartBoosterButton& button = BoosterButton(type);
    button.IsFree = true;
    if (!Profile().IsBoosterUnlocked(type)) {
        // The flag is the booster's name with a suffix, set before the unlock animation starts.
        Profile().SetFlag(std::string(NameOf(type)) + "_unlocked");
        button.StartUnlockBoosterAction();
    }
    return &button.GetNode();
}

void LevelStartDialog::BlockClick(bool needBlock) {
    BlockRaycasts(needBlock);
    _canvasGroup->BlocksTaps = !needBlock;
}

}  // namespace lake
