/*
 * Builds two pages of cards from the store's entries and slides them in and out by turns.
 * `OnFirstFrame` creates the cards hidden, `OnShowCompleted` brings in the first page, and the
 * next-page button leads to the second. The slide times returned by the cards decide when the
 * pages swap places. A grant from a card comes back through `OnEntryTaken`, which closes the
 * dialog.
 */
#include "shop/store/StoreDialog.h"

#include <map>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "levelflow/start/ItemCountView.h"
#include "levelflow/start/LevelStartDialog.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Group.h"
#include "shop/StoreOfferData.h"

namespace lake {
namespace {

using SideSlide::Direction;

constexpr int kFirstPageEntriesOfAKind = 2;
/// Between one card's slide and the next's.
constexpr float kCardDelay = 0.05f;
constexpr float kFadeAlpha = 0.8f;
constexpr float kFadeTime = 0.3f;

/// Starts one card's slide after the other, and gives the time at which the last one ends.
template <class Slide>
float SlideInTurn(const std::vector<Ref<StoreOfferItem>>& cards, float delay, Slide slide) {
    // An empty list gives 0 whatever the delay, so a page swap that waits for it is not held up.
    // Otherwise three cards with a delay of 0 start at 0, 0.05 and 0.1 seconds.
    float end = 0;
    for (const Ref<StoreOfferItem>& card : cards) {
        end = slide(*card, delay);
        delay += kCardDelay;
    }
    return end;
}

float ShowCards(const std::vector<Ref<StoreOfferItem>>& cards, float delay) {
    return SlideInTurn(cards, delay, [](StoreOfferItem& card, float wait) { return card.Show(true, wait); });
}

float HideCards(const std::vector<Ref<StoreOfferItem>>& cards, Direction side) {
    return SlideInTurn(cards, 0, [side](StoreOfferItem& card, float wait) { return card.Hide(side, true, wait); });
}

}  // namespace

void StoreDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("pageFirst", _pageFirst);
    bindings.Link("pageSecond", _pageSecond);
    bindings.Link("contentFirstPage", _contentFirstPage);
    bindings.Link("contentSecondPage", _contentSecondPage);
    bindings.TemplatePath("storeOfferCoinTemplate", _cardTemplates.coin);
    bindings.TemplatePath("storeOfferPackTemplate", _cardTemplates.pack);
    bindings.Link("fadeCg", _fadeCg);
    bindings.Link("nextPageButton", _nextPageButton);
    bindings.Link("header", _header);
}

void StoreDialog::OnFirstFrame() {
    if (OnCloseComplete) OnCloseCompleteAction.Add(OnCloseComplete);
    _fadeCg->Alpha = 0;
    // The store counts as a dialog itself, so more than 1 means that another lies underneath.
    if (Dialogs().CountDialogs() > 1) TweenAlpha(*_fadeCg, kFadeAlpha, kFadeTime);
    _buttonClose->OnClick(*this, [this] { HideDialog(); });
    _nextPageButton->OnClick(*this, [this] { ChangePage(2); });
    CreatePages();
    // The shift is taken from the current positions and sizes, so a second call would move
    // everything again.
    ApplySafeArea();
}

void StoreDialog::OnShowCompleted() {
    Dialog::OnShowCompleted();
    // The cards wait for the dialog's own opening to end, so that their slides are seen.
    ChangePage(1);
}

void StoreDialog::CreatePages() {
    std::map<OfferType, int> countByKind;
    for (const StoreOfferInfo& info : Main().GetStoreOfferData().GetStoreOffers()) {
        // The count goes up before the test, so the third entry of a type is left off the first
        // page. Entries on both pages get a separate card on each.
        if (++countByKind[info.Type] <= kFirstPageEntriesOfAKind) AddCard(info, *_contentFirstPage, _offersFirsPage);
        AddCard(info, *_contentSecondPage, _offersSecondPage);
    }
    Node& button = _nextPageButton->GetNode();
    // The child count is read after the cards have been added, which puts the button's holder
    // behind them.
    button.Parent()->SetSiblingIndex(_contentFirstPage->ChildCount());
    HideNextPageButton(Direction::Right, false);
}

void StoreDialog::AddCard(const StoreOfferInfo& info, Node& content, Cards& page) {
    StoreOfferItem* card = _cardTemplates.CreateStoreOfferItem(info, content);
    if (!card) return;
    card->OnBuyAction = {*this, [this] { OnEntryTaken(); }};
    // Cards start out of sight at once, without a slide, and wait there for `ChangePage`.
    card->Hide(Direction::Right, false);
    page.emplace_back(card);
}

void StoreDialog::OnEntryTaken() {
    // The store can also be open with no level running; then there are no badges to refresh and it
    // just closes.
    if (const Ref<GameBoard> board = LevelBoard(); board && board->IsEnabled()) {
        for (ItemCountView* badge : board->GetNode().GetAllInChildren<ItemCountView>()) badge->SetItemCount();
    }
    HideDialog();
}

void StoreDialog::ApplySafeArea() {
    const Vec2 shift{0, Main().SafeAreaHudShift()};
    _header->SetLocalPosition(_header->LocalPosition() - shift);
    for (const Ref<Node>& page : {_pageFirst, _pageSecond}) {
        // Half the shift in position and all of it in size keep one edge of a centred page in
        // place. With a shift of 40, a page 1000 high moves by 20 and becomes 960 high, so its
        // lower edge stays and its upper edge drops by 40.
        page->SetLocalPosition(page->LocalPosition() - shift / 2.0f);
        page->SetSize(page->Size() - shift);
    }
}

float StoreDialog::HideNextPageButton(Direction direction, bool smoothly, float delay) const {
    return SideSlide::Hide(_nextPageButton->GetNode(), direction, smoothly, delay);
}

float StoreDialog::ShowNextPageButton(bool smoothly, float delay) const {
    return SideSlide::Show(_nextPageButton->GetNode(), smoothly, delay);
}

void StoreDialog::ChangePage(int numberPage) {
    // The button takes the turn after the last card: with four cards, the last starts at 0.15
    // seconds and the button at 0.2. Page numbers other than 1 and 2 change nothing.
    const float buttonDelay = static_cast<float>(_offersFirsPage.size()) * kCardDelay;
    if (numberPage == 1) {
        BringToFront(_pageFirst, ShowCards(_offersFirsPage, 0));
        HideCards(_offersSecondPage, Direction::Right);
        ShowNextPageButton(true, buttonDelay);
        _nextPageButton->SetInteractive(true);
    } else if (numberPage == 2) {
        // The second page's cards and the swap both wait until the last card of the first page has
        // gone, so the two sets do not cross.
        const float firstPageGone = HideCards(_offersFirsPage, Direction::Left);
        ShowCards(_offersSecondPage, firstPageGone);
        BringToFront(_pageSecond, firstPageGone);
        HideNextPageButton(Direction::Left, true, buttonDelay);
        _nextPageButton->SetInteractive(false);
    }
}

void StoreDialog::BringToFront(const Ref<Node>& page, float delay) {
    // A swap still pending from an earlier page change would otherwise fire later and bring the
    // wrong page to the front.
    _pageSwap.Cancel();
    _pageSwap = DelayedCall(*this, delay, [this, page] {
        // Taking the higher of the two places puts the page above the other one without lifting it
        // over further siblings, such as those drawn on top of both.
        page->SetSiblingIndex(std::max(_pageFirst->SiblingIndex(), _pageSecond->SiblingIndex()));
    });
}

void StoreDialog::HideDialog() {
    // A dialog underneath still needs the board blocked.
    Hide({.needUnlockLayers = Dialogs().CountDialogs() <= 1, .needEnableScrollScreen = false, .delay = kCloseDelay});
    // A level-start dialog that is open underneath is refreshed right away, without waiting for
    // the store to close.
    if (auto* levelStart = Dialogs().GetDialogByType<LevelStartDialog>(DialogType::LevelStart)) levelStart->OnUpdate();
}

}  // namespace lake
