/*
 * Looks the header up by its text id on each call and stores nothing.
 */
#include "shop/StoreOfferInfo.h"

#include "core/Game.h"

namespace lake {

std::string StoreOfferInfo::HeaderTxt() const {
    return GameText(HeaderTextId);
}

}  // namespace lake
