/*
 * Lists the store's entries as cards in a scrolling screen, made once on creation. Unlike the
 * dialog it sets no buy action on them, so it stays open after a grant.
 */
#include "shop/store/StoreScreen.h"

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/ScrollView.h"
#include "shop/StoreOfferData.h"

namespace lake {

void StoreScreen::Bind(Bindings& bindings) {
    ListScreen::Bind(bindings);
    bindings.TemplatePath("storeOfferCoinObj", _cardTemplates.coin);
    bindings.TemplatePath("storeOfferObj", _cardTemplates.pack);
}

void StoreScreen::OnCreate() {
    _initListSize = m_scrollRect->GetNode().SizeDelta();
    for (const StoreOfferInfo& info : Main().GetStoreOfferData().GetStoreOffers()) {
        _cardTemplates.CreateStoreOfferItem(info, m_scrollRect->Content());
    }
}

void StoreScreen::OnScreenActivated() {
    m_scrollRect->SetVerticalPosition(1);
}

void StoreScreen::ApplaySafeArea() {
    ListScreen::ApplaySafeArea();
    // The size is worked out from the one stored in `OnCreate`, not from the current one, so
    // repeated calls do not shrink the list further.
    m_scrollRect->GetNode().SetSizeDelta(_initListSize - Vec2(0, Main().SafeAreaHudShift() / 2));
}

}  // namespace lake
