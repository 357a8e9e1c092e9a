/*
 * Runs the story part of a tutorial: a skip button, a picture for a step that has one, and a cut
 * scene ahead of one step. A step change is a chain of callbacks: the old picture goes, the next
 * one appears, and then FinishStepChange runs. The skip button and the step after the cut scene
 * share PlayCutScene, which clears away the button and the picture first.
 */
#include <utility>

#include "core/Game.h"
#include "core/util/Utility.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Group.h"
#include "tutorial/TutorialDialog.h"
#include "tutorial/TutorialPanel.h"

namespace lake {

namespace {

/// The cut scene comes before this step, in which the host first appears.
constexpr std::string_view kStepAfterCutScene = "Backstory 3";
constexpr float kPictureFadeTime = 0.3f;
constexpr float kSkipButtonTime = 0.2f;

}  // namespace

void TutorialDialog::BeginStory() {
    _rootBackground->HideHost();
    Node& button = _skipButton->GetNode();
    button.SetActive(true);
    Utility::PopIn(button, kSkipButtonTime);
    // A skip still starts the cut scene, but TutorialCompleted follows directly instead of waiting
    // for its end.
    _skipButton->OnClick(*_steps, [this] {
        PlayCutScene({});
        TutorialCompleted();
    });
}

void TutorialDialog::ChangeStoryStep() {
    if (Step().Name == kStepAfterCutScene) {
        PlayCutScene(Transition([this] {
            FinishStepChange();
            _rootBackground->ShowHost();
        }));
        return;
    }
    RemovePicture(Transition([this] { ShowPicture(Transition([this] { FinishStepChange(); })); }));
}

void TutorialDialog::PlayCutScene(const Callback<>& onCompleted) {
    HideSkipButton();
    RemovePicture({});
    // The dimming stays: only the end of the tutorial takes it away.
    Menu()->PlayCutScene(onCompleted);
}

void TutorialDialog::HideSkipButton() {
    // The tap handlers go before the shrinking starts, so a tap during those 0.2 seconds can't
    // skip a second time.
    _skipButton->Clicked.Clear();
    TweenScale(_skipButton->GetNode(), 0, kSkipButtonTime).WithEase(Ease::InBack).OnComplete(*this, [this] {
        _skipButton->GetNode().SetActive(false);
    });
}

// --- Pictures ---

void TutorialDialog::ShowPicture(const Callback<>& onShown) {
    const std::string path = _picturesPath + Step().Name;
    if (!IsStory() || !Templates::Has(path)) return onShown();
    _additionalImage = Instantiate(path, *_rootAdditionalImage);
    auto* animator = _additionalImage ? _additionalImage->Get<Animator>() : nullptr;
    if (!Utility::myassert(animator != nullptr, this, path + " has no animator")) return onShown();

    auto& group = _additionalImage->GetOrAdd<Group>();
    group.Alpha = 0;
    TweenAlpha(group, 1, kPictureFadeTime);
    animator->Play("unhide");
    // The chain waits for the length of the "unhide" clip, not for the 0.3 second fade.
    DelayedCall(*this, Utility::GetAnimLength(animator, "unhide"), onShown);
}

void TutorialDialog::RemovePicture(const Callback<>& onRemoved) {
    // The field is emptied first, so the next picture can take it while this one still plays
    // "hide".
    const Ref<Node> picture = std::exchange(_additionalImage, nullptr);
    if (!picture) return onRemoved();
    auto* animator = picture->Get<Animator>();
    if (animator) animator->SetTrigger("hide");
    const float time = animator ? Utility::GetAnimLength(animator, "hide") : 0;
    picture->DestroyAfter(time);
    DelayedCall(*this, time, onRemoved);
}

}  // namespace lake
