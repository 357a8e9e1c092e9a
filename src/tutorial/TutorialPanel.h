#pragma once

#include <span>

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Animator;
class Group;
class Text;

/// The shortest move up or down after which `panel` lies inside `room` and covers none of `objects`, or else as
/// little of them as can be.
float ShiftToUncover(const Rect& panel, std::span<const Rect> objects, const Rect& room);

/// The tutorial's panel, in which the host speaks. It starts below the screen.
class TutorialPanel final : public Component {
public:
    /// Slides in to `shift` above its authored place, or out. It stays where it is when it is in that state already.
    void SetShown(bool shown, float shift, const Callback<>& onCompleted);
    /// Glides out of the way when it covers one of these parts of the world.
    void Uncover(std::span<const Rect> objects);
    /// With the host, who looks over its edge.
    [[nodiscard]] Rect Bounds() const;

    void ShowText(int textId, float delay, Callback<> onCompleted);
    /// Makes room for the next text.
    void HideText(Callback<> onCompleted);
    /// It appears only once the player has had time to read.
    void SetTapLabelShown(bool shown);
    /// Stops its fade or pulse where it stands: it stays up from one tap-to-continue step to the next, and leaves with
    /// the panel.
    void CancelTapLabelTween();

    /// Gives the text the whole width.
    void HideHost();
    /// The next text stands beside her again.
    void ShowHost();

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    void TweenText(float alpha, float alphaDelay, float scale, Ease scaleEase, float scaleDelay);
    void PlaceText();
    void PulseTapLabel(float scale);
    [[nodiscard]] float HiddenY() const;

    Ref<Text> _textField;
    Ref<Group> _textCanvasGroup;
    /// The text's two boxes.
    Ref<Node> _boxBesideHost;
    Ref<Node> _boxWithoutHost;
    Ref<Group> _tapToContinueCanvasGroup;
    Ref<Animator> _personAnimatro;
    Ref<Node> _outline;
    float _shownY = 0;
    bool _rootEnable = false;
    bool _hostShown = true;
    Tween _slide;
    Tween _textAlphaTween;
    Tween _textScaleTween;
    Tween _tapToContinueTween;
};

}  // namespace lake
