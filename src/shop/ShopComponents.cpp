/*
 * Adds the shop's component classes to the registry, each under a string equal to its class name.
 * The strings are separate from the class names: renaming a class leaves its key as it was until
 * the string is changed too.
 */
#include "shop/ShopComponents.h"

#include "platform/scene/Templates.h"
#include "shop/cards/StoreOfferPackItem.h"
#include "shop/offers/OfferButton.h"
#include "shop/offers/OfferDialog.h"
#include "shop/offers/OfferPicture.h"
#include "shop/store/CoinBalance.h"
#include "shop/store/StoreDialog.h"
#include "shop/store/StoreScreen.h"

namespace lake {

void RegisterShopComponents(ComponentRegistry& registry) {
    registry.Add<StoreOfferCoinsItem>("StoreOfferCoinsItem");
    registry.Add<StoreOfferPackItem>("StoreOfferPackItem");
    registry.Add<StoreOfferSpecialItem>("StoreOfferSpecialItem");

    registry.Add<CoinBalance>("CoinBalance");
    registry.Add<StoreDialog>("StoreDialog");
    registry.Add<StoreScreen>("StoreScreen");

    registry.Add<OfferButton>("OfferButton");
    registry.Add<OfferDialog>("OfferDialog");
    registry.Add<OfferPicture>("OfferPicture");
}

}  // namespace lake
