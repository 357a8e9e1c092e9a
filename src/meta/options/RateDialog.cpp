/*
 * Lets the player pick a number of stars, fills them one after another and then closes the dialog.
 * A tap leads through ChooseScore to a delayed CompleteRating, which records the rating and may
 * open the store page.
 */
#include "meta/options/RateDialog.h"

#include "core/Game.h"
#include "meta/options/Links.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"

namespace lake {
namespace {

constexpr int kLowestScoreForStore = 4;
constexpr float kStarTime = 0.2f;
constexpr float kStarDelay = 0.1f;
/// The filled stars stay in view for this long.
constexpr float kPauseAfterStars = 0.3f;

}  // namespace

void RateDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    bindings.Link("closeButton", _closeButton);
    bindings.Link("starButtons", _starButtons);
}

void RateDialog::OnFirstFrame() {
    _closeButton->OnClick(*this, [this] { Hide({.delay = kCloseDelay}); });
    int index = 0;
    for (const Ref<Button>& button : _starButtons) {
        if (Node* star = StarOf(index)) star->SetScale(0);
        // The score is raised in the capture, after StarOf has used the index: the first button
        // has star 0 and score 1.
        button->OnClick(*this, [this, score = ++index] { ChooseScore(score); });
    }
}

Node* RateDialog::StarOf(int index) const {
    Node* star = _starButtons.at(static_cast<std::size_t>(index))->GetNode().Find("Star");
    Utility::myassert(star != nullptr, this);
    return star;
}

void RateDialog::ChooseScore(int gameScore) {
    BlockRaycasts(true);
    float delay = 0;
    for (int index = 0; index < gameScore; ++index) {
        delay = static_cast<float>(index) * kStarDelay;
        if (Node* star = StarOf(index)) TweenScale(*star, 1, kStarTime).WithEase(Ease::OutExpo).After(delay);
    }
    // Counts from the start of the last star. For five stars that is 0.4 + 0.2 + 0.3 = 0.9
    // seconds.
    DelayedCall(*this, delay + kStarTime + kPauseAfterStars, [this, gameScore] { CompleteRating(gameScore); });
}

void RateDialog::CompleteRating(int gameScore) {
    // Set for low scores too, not just for those that lead to the store.
    Profile().SetFlag("was_rate_game");
    Hide({.delay = kCloseDelay});
    if (gameScore >= kLowestScoreForStore) OpenUrl(Links::Load().StorePage);
}

}  // namespace lake
