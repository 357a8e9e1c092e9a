#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace lake {

class Image;

/// Gives the image on its node the PNG or JPEG at `bytes`, a path under content/.
class BytesToImage final : public Component {
private:
    void Bind(Bindings& bindings) override;
    void OnFirstFrame() override;

    Ref<Image> _image;
    std::string m_bytes;
};

}  // namespace lake
