#pragma once

#include <vector>

#include "core/dialogs/Dialog.h"
#include "shop/cards/StoreOfferItem.h"

namespace lake {

/// The store for a player who is short of coins: a first page with a few entries, and a second with all of them.
/// Taking one closes it.
class StoreDialog final : public Dialog {
public:
    /// Runs after the dialog has closed; set it before the first frame.
    Callback<> OnCloseComplete;

    /// 1 or 2.
    void ChangePage(int numberPage);
    void HideDialog();

private:
    using Cards = std::vector<Ref<StoreOfferItem>>;

    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;
    void OnShowCompleted() override;

    void CreatePages();
    void AddCard(const StoreOfferInfo& info, Node& content, Cards& page);
    /// A running level shows the boosters that came with a pack.
    void OnEntryTaken();
    void ApplySafeArea();
    /// The next-page button slides as a card does. Both give the time at which the slide ends.
    float HideNextPageButton(SideSlide::Direction direction, bool smoothly, float delay = 0) const;
    float ShowNextPageButton(bool smoothly, float delay = 0) const;
    /// The page in front is the one that takes the drags.
    void BringToFront(const Ref<Node>& page, float delay);

    Ref<Button> _buttonClose;
    Ref<Node> _pageFirst;
    Ref<Node> _pageSecond;
    Ref<Node> _contentFirstPage;
    Ref<Node> _contentSecondPage;
    StoreCardTemplates _cardTemplates;
    /// Darkens the dialog underneath.
    Ref<Group> _fadeCg;
    Ref<Button> _nextPageButton;
    Ref<Node> _header;
    Cards _offersFirsPage;
    Cards _offersSecondPage;
    Tween _pageSwap;
};

}  // namespace lake
