#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace lake {

class Image;

/// Gives an image its sprite only while this node is near the screen.
class ImageAsyncLoader final : public Component {
public:
    void Init(Image& imageComponent, std::string pathToImage);

private:
    void OnFrame() override;

    Ref<Image> m_imageComponent;
    std::string m_pathToImage;
    bool m_wasImageLoaded = false;
};

}  // namespace lake
