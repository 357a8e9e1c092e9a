#pragma once

#include "platform/base/Math.h"
#include "platform/render/atlas/Sprite.h"
#include "platform/scene/Component.h"

namespace lake {

class Image;

/// `HORIZONTAL_REVERS` also slides the image left by its empty part.
enum class ProgressBarType { HORIZONTAL, VERTICAL, HORIZONTAL_REVERS };

struct ProgressOptions {
    bool needTween = false;
    float progressCoeff = 1;
    float time = 0;
    float delay = 0;
};

/// Shows a share from 0 to 1 as the fill of its `progressImage`.
class ProgressBar final : public Component {
public:
    [[nodiscard]] ProgressBarType Type() const { return _type; }
    /// Before the first progress.
    void SetType(ProgressBarType type);

    void SetProgress(float progress, const ProgressOptions& options = {});
    [[nodiscard]] float GetProgress() const;
    [[nodiscard]] float GetProgressImageCurrentWidth() const;
    /// At the sprite's own size.
    void SetProgressImage(SpriteRef newSprite);
    void SetProgressImageBack(SpriteRef newSprite) { SetProgressImage(std::move(newSprite)); }

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override { SetType(_type); }
    void Apply(float fill);

    ProgressBarType _type = ProgressBarType::HORIZONTAL;
    Ref<Image> _progressImage;
    float _progressImageSize = 0;
    Vec2 _startPos{};
};

}  // namespace lake
