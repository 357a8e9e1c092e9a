/*
 * Sets or clears the sprite only when nearness changes, so the picture isn't loaded on each frame.
 */
#include "core/ui/loading/ImageAsyncLoader.h"

#include "core/ui/loading/AsyncTemplateLoader.h"
#include "platform/ui/Image.h"

namespace lake {

void ImageAsyncLoader::Init(Image& imageComponent, std::string pathToImage) {
    m_imageComponent = imageComponent;
    m_pathToImage = std::move(pathToImage);
    // Lets the next near frame load the new path.
    m_wasImageLoaded = false;
}

void ImageAsyncLoader::OnFrame() {
    const bool isNear = IsNearScreenCenter(GetNode());
    if (!m_imageComponent || isNear == m_wasImageLoaded) return;
    m_wasImageLoaded = isNear;
    m_imageComponent->SetSprite(isNear ? LoadSprite(m_pathToImage) : nullptr);
}

}  // namespace lake
