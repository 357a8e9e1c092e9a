/*
 * Swaps the image's sprite once, on creation, by finding the running offer's name in one list and
 * taking the same position in the other.
 */
#include "shop/offers/OfferPicture.h"

#include <algorithm>

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Image.h"

namespace lake {

void OfferPicture::Bind(Bindings& bindings) {
    bindings.Link("image", _image);
    bindings.Value("offers", _offers);
    bindings.Value("sprites", _sprites);
    if (_sprites.size() != _offers.size() || !std::ranges::all_of(_sprites, HasSprite)) {
        bindings.Fail("sprites", "must name a sprite for each offer");
    }
}

void OfferPicture::OnCreate() {
    const auto offer = std::ranges::find(_offers, Profile().GetSpecialOfferInfos()._offerInfo._name);
    // An unlisted name gives the length of `_offers`; with lists of equal length that fails the
    // test below, and the image keeps its sprite.
    const auto index = static_cast<std::size_t>(offer - _offers.begin());
    if (index < _sprites.size()) _image->SetSprite(LoadSprite(_sprites[index]));
}

}  // namespace lake
