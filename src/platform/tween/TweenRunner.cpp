#include "platform/tween/TweenRunner.h"

#include "platform/scene/Time.h"

namespace lake {

namespace {

/// Keeps rounding from costing a tween of a whole number of frames one frame more.
constexpr double kSlack = 1e-5;

}  // namespace

void TweenState::Complete() {
    EndLife();
    if (owner && anchor) onComplete();
}

Tween TweenRunner::Start(const Object& owner, float duration, std::function<TweenState::Apply()> begin) {
    TweenState& tween = *_tweens.emplace_back(std::make_unique<TweenState>());
    tween.owner = owner;
    tween.anchor = owner;
    tween.begin = std::move(begin);
    tween.duration = duration;
    tween.bornInFrame = Time::FrameCount();
    return Tween(tween);
}

std::vector<Tween> TweenRunner::TweensOf(const Object& object) const {
    std::vector<Tween> found;
    for (const auto& tween : _tweens) {
        if (tween->IsAlive() && tween->Belongs(object)) found.emplace_back(*tween);
    }
    return found;
}

void TweenRunner::RunFrame() {
    // What a callback starts lies beyond this count and waits for the next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) Step(*_tweens[i]);
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

void TweenRunner::Step(TweenState& tween) {
    const auto goesOn = [&tween] {
        if (!tween.owner || !tween.anchor) tween.Cancel();
        return tween.IsAlive();
    };
    if (!goesOn()) return;

    // The frame in which it was made had passed by then. This also keeps a delayed call behind the events of a clip
    // of the same length, whichever step of the frame started the two.
    if (tween.bornInFrame != Time::FrameCount()) tween.elapsed += Time::Delta();
    const double time = tween.elapsed - tween.delay;
    if (time + kSlack < 0) return;

    if (!tween.started) {
        tween.started = true;
        tween.onStart();
        if (!goesOn()) return;
        if (tween.begin) tween.apply = tween.begin();
    }
    const bool isOver = time + kSlack >= tween.duration;
    if (tween.apply) tween.apply(isOver ? 1 : Eased(tween.ease, static_cast<float>(time / tween.duration)));
    if (isOver && goesOn()) tween.Complete();
}

}  // namespace lake
