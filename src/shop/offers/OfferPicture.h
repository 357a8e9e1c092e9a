#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace lake {

class Image;

/// Lets offers that share a template keep their own art: the `image` takes the one of `sprites` that
/// stands where the running offer does in `offers`.
class OfferPicture final : public Component {
private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    Ref<Image> _image;
    std::vector<std::string> _offers;
    std::vector<std::string> _sprites;
};

}  // namespace lake
