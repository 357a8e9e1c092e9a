/*
 * Moves the tutorial's text panel and animates what is on it: the text, the "tap to continue"
 * label and the host. SetShown slides the panel in from below the screen or back out, and Uncover
 * glides it off the objects that the player should see; both use one slide tween, so a new motion
 * replaces the old. The text has a pair of tweens for alpha and scale, and the label has one tween
 * for both its fade and its pulse.
 */
#include "tutorial/TutorialPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kGlideTime = 0.45f;

constexpr float kTextTime = 0.25f;
constexpr float kLeavingTextScale = 0.85f;
constexpr float kLeavingTextFadeDelay = 0.1f;
constexpr int kJapaneseLineLength = 15;

constexpr float kReadingTime = 2;
constexpr float kTapLabelFadeTime = 0.2f;
constexpr float kTapLabelPulseScale = 1.05f;
constexpr float kTapLabelPulseTime = 0.5f;

// Objects that overlap each other count twice where they do, which is enough to compare places.
float CoveredArea(const Rect& panel, std::span<const Rect> objects) {
    float area = 0;
    for (const Rect& object : objects) {
        const Rect covered = panel.Intersection(object);
        if (!covered.IsEmpty()) area += covered.Size().x * covered.Size().y;
    }
    return area;
}

}  // namespace

// Each object offers two moves, just above it and just below it, both cut short at the edge of the
// room; staying put is one more. The least covered area wins, then the shortest way. A panel from
// 0 to 100 and an object from 80 to 120 give 132 up or 32 down: with room for both, the result is
// -32.
float ShiftToUncover(const Rect& panel, std::span<const Rect> objects, const Rect& room) {
    constexpr float kGap = 12;
    std::vector<float> shifts;
    for (const Rect& object : objects) {
        shifts.push_back(std::min(object.max.y + kGap - panel.min.y, room.max.y - panel.max.y));
        shifts.push_back(std::max(object.min.y - kGap - panel.max.y, room.min.y - panel.min.y));
    }
    shifts.push_back(0);
    return std::ranges::min(shifts, {}, [&](float shift) {
        const Vec2 move{0, shift};
        return std::pair(CoveredArea({panel.min + move, panel.max + move}, objects), std::abs(shift));
    });
}

void TutorialPanel::Bind(Bindings& bindings) {
    bindings.Link("textField", _textField);
    bindings.Link("textField", _textCanvasGroup);
    bindings.Link("boxBesideHost", _boxBesideHost);
    bindings.Link("boxWithoutHost", _boxWithoutHost);
    bindings.Link("tapToContinueCanvasGroup", _tapToContinueCanvasGroup);
    bindings.Link("personAnimatro", _personAnimatro);
    bindings.Link("outline", _outline);
}

void TutorialPanel::OnCreate() {
    // The resting height must be read before the next line moves the panel away.
    _shownY = GetNode().LocalPosition().y;
    GetNode().SetLocalY(HiddenY());
    PlaceText();
}

// --- The panel ---

Rect TutorialPanel::Bounds() const {
    return _outline->WorldBounds();
}

float TutorialPanel::HiddenY() const {
    // The top edge of the outline ends on the bottom edge of the screen. With that at -400 and the
    // outline reaching 60 above the node, the result is -460.
    return Screen::Bounds().min.y - (Bounds().max.y - GetNode().Position().y);
}

void TutorialPanel::SetShown(bool shown, float shift, const Callback<>& onCompleted) {
    // A panel already in the wanted state reports back at once, and `shift` is then ignored.
    if (std::exchange(_rootEnable, shown) == shown) return onCompleted();
    if (!shown) TweenText(0, 0, 0, Ease::InBack, 0);
    _slide.Cancel();
    _slide = TweenMoveLocalY(GetNode(), shown ? _shownY + shift : HiddenY(), kSlideTime);
    _slide.WithEase(shown ? Ease::OutBack : Ease::InBack).OnComplete(onCompleted);
}

void TutorialPanel::Uncover(std::span<const Rect> objects) {
    const float shift = ShiftToUncover(Bounds(), objects, Screen::SafeArea());
    if (!_rootEnable || shift == 0) return;
    _slide.Cancel();
    _slide = TweenMoveY(GetNode(), GetNode().Position().y + shift, kGlideTime).WithEase(Ease::InOutCubic);
}

// --- The text ---

void TutorialPanel::ShowText(int textId, float delay, Callback<> onCompleted) {
    PlaceText();
    // Japanese comes broken into lines already: it shrinks to fit, where wrapping again would leave stubs.
    _textField->Wrap = Main().GetGameTextManager().GetLanguage() != Language::Japanese;
    _textField->SetText(GameText(textId, {.countLinesInJapanese = 0, .countCharsInLine = kJapaneseLineLength}));
    TweenText(1, delay, 1, Ease::OutBack, delay);
    // Alpha and scale share one delay and one length here, so either could report the end.
    _textScaleTween.OnComplete(std::move(onCompleted));
    if (_hostShown) _personAnimatro->SetTrigger("talk");
}

void TutorialPanel::HideText(Callback<> onCompleted) {
    TweenText(0, kLeavingTextFadeDelay, kLeavingTextScale, Ease::InBack, 0);
    // The fade starts 0.1 seconds after the shrinking and so ends last, at 0.35 seconds; the
    // callback hangs on it.
    _textAlphaTween.OnComplete(std::move(onCompleted));
}

void TutorialPanel::TweenText(float alpha, float alphaDelay, float scale, Ease scaleEase, float scaleDelay) {
    // Whoever waits for the motion that is cut short goes on all the same.
    std::exchange(_textAlphaTween, {}).CancelAndComplete();
    // Each field is emptied before its tween completes, so a callback that starts another text
    // motion doesn't find the old tween there.
    std::exchange(_textScaleTween, {}).CancelAndComplete();
    _textAlphaTween = TweenAlpha(*_textCanvasGroup, alpha, kTextTime).After(alphaDelay);
    _textScaleTween = TweenScale(_textField->GetNode(), scale, kTextTime).WithEase(scaleEase).After(scaleDelay);
}

void TutorialPanel::PlaceText() {
    _textField->GetNode().SetParent(_hostShown ? *_boxBesideHost : *_boxWithoutHost, Keep::LocalPose);
}

void TutorialPanel::SetTapLabelShown(bool shown) {
    _tapToContinueTween.Cancel();
    _tapToContinueTween = TweenAlpha(*_tapToContinueCanvasGroup, shown ? 1 : 0, kTapLabelFadeTime);
    // The label leaves the player 2 seconds to read, fades in over 0.2 and then starts to pulse.
    if (shown) {
        _tapToContinueTween.After(kReadingTime).OnComplete(*this, [this] { PulseTapLabel(kTapLabelPulseScale); });
    } else {
        // The size is reset once the label is invisible, so that no jump shows.
        _tapToContinueTween.OnComplete(*this, [this] { _tapToContinueCanvasGroup->GetNode().SetScale(1); });
    }
}

void TutorialPanel::CancelTapLabelTween() {
    _tapToContinueTween.Cancel();
}

void TutorialPanel::PulseTapLabel(float scale) {
    _tapToContinueTween = TweenScale(_tapToContinueCanvasGroup->GetNode(), scale, kTapLabelPulseTime);
    // Each pulse starts the opposite one, between 1.05 and 1, until the tween is cancelled.
    _tapToContinueTween.OnComplete(*this, [this, scale] { PulseTapLabel(scale > 1 ? 1 : kTapLabelPulseScale); });
}

// --- The host ---

void TutorialPanel::HideHost() {
    // The text stays in its present box until PlaceText runs again with the next ShowText.
    _hostShown = false;
    _personAnimatro->Play("hide");
}

void TutorialPanel::ShowHost() {
    _hostShown = true;
    _personAnimatro->SetTrigger("show");
}

}  // namespace lake
