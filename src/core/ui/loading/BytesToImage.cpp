/*
 * Decodes the picture on the first frame, once the path is bound; an empty path leaves the image's
 * sprite untouched.
 */
#include "core/ui/loading/BytesToImage.h"

#include "core/util/Utility.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Image.h"

namespace lake {

void BytesToImage::Bind(Bindings& bindings) {
    bindings.Own(_image);
    bindings.Value("bytes", m_bytes);
}

void BytesToImage::OnFirstFrame() {
    if (!m_bytes.empty()) _image->SetSprite(Utility::LoadSpriteFromBytes(m_bytes, false));
}

}  // namespace lake
