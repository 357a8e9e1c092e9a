/*
 * Shows progress as the fill of an image, at once or through a tween. The fill is also the only
 * record of the progress, so a tween starts from what is on screen. SetType notes the image's
 * width and resting place, from which Apply works out the shift of the reversed type.
 */
#include "core/ui/ProgressBar.h"

#include "platform/scene/Bindings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace lake {

void ProgressBar::Bind(Bindings& bindings) {
    bindings.Enum("type", _type, {"HORIZONTAL", "VERTICAL", "HORIZONTAL_REVERS"});
    bindings.Link("progressImage", _progressImage);
}

void ProgressBar::SetType(ProgressBarType type) {
    _type = type;
    _progressImageSize = _progressImage->GetNode().Size().x;
    _startPos = _progressImage->GetNode().LocalPosition();
}

void ProgressBar::SetProgress(float progress, const ProgressOptions& options) {
    const float fill = progress * options.progressCoeff;
    // A tween still running would write over the new value.
    CancelTweens(*this);
    if (!options.needTween) {
        Apply(fill);
        return;
    }
    TweenValue(*this, GetProgress(), fill, options.time, [this](float step) { Apply(step); })
        .After(options.delay)
        .BoundTo(_progressImage->GetNode());
}

void ProgressBar::Apply(float fill) {
    if (_type == ProgressBarType::HORIZONTAL_REVERS) {
        // Measured from the resting place, so shifts don't add up: at width 200 and fill 0.25 the
        // image sits 150 to the left.
        _progressImage->GetNode().SetLocalPosition(_startPos - Vec2(_progressImageSize * (1 - fill), 0));
    }
    _progressImage->FillAmount = std::clamp(fill, 0.f, 1.f);
}

float ProgressBar::GetProgress() const {
    return _progressImage->FillAmount;
}

float ProgressBar::GetProgressImageCurrentWidth() const {
    return _progressImage->GetNode().Size().x * GetProgress();
}

void ProgressBar::SetProgressImage(SpriteRef newSprite) {
    _progressImage->SetSprite(std::move(newSprite));
    _progressImage->SetNativeSize();
}

}  // namespace lake
