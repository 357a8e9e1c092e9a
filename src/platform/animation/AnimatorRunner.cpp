/*
 * Reads each animator file once for all who share it, and steps the listed animators in the order
 * they were added. A step may add or wake others and so shift the list, which is why the loop goes
 * by index and entries leave only after it.
 */
#include "platform/animation/AnimatorRunner.h"

#include <algorithm>

#include "platform/animation/AnimatorData.h"
#include "platform/scene/Time.h"

namespace lake {

std::shared_ptr<const AnimatorData> AnimatorRunner::Load(const std::string& name) {
    std::shared_ptr<const AnimatorData>& data = _files[name];
    // A null result isn't kept as an answer: the next Load of that name reads again.
    if (!data) data = ReadAnimator(name);
    return data;
}

void AnimatorRunner::Add(Animator& animator) {
    animator._runner = this;
    animator._runOrder = ++_added;
    animator._isListed = true;
    _animators.push_back({.animator = animator, .order = animator._runOrder});
}

void AnimatorRunner::Wake(Animator& animator) {
    if (animator._isListed || animator._runner != this) return;
    // The list stays sorted by order, which this search and the loop's early end both need.
    const auto place = std::ranges::lower_bound(_animators, animator._runOrder, {}, &Entry::order);
    const auto index = static_cast<std::size_t>(place - _animators.begin());
    _animators.insert(place, {.animator = animator, .order = animator._runOrder});
    animator._isListed = true;
    // One that comes before the step now running waits for the next frame, as it would have in its place.
    if (_isRunning && index <= _at) ++_at;
}

void AnimatorRunner::RunFrame() {
    // What an event makes waits for the next frame.
    const std::uint64_t last = _added;
    _isRunning = true;
    for (_at = 0; _at < _animators.size() && _animators[_at].order <= last; ++_at) {
        Animator* animator = _animators[_at].animator.Get();
        if (animator && animator->IsRunning()) animator->Step(Time::Delta() * animator->Speed);
    }
    _isRunning = false;
    std::erase_if(_animators, [](const Entry& entry) {
        Animator* animator = entry.animator.Get();
        // Clearing the flag lets a later Wake put it back.
        if (animator && animator->IsSettled()) animator->_isListed = false;
        return !animator || !animator->_isListed;
    });
}

}  // namespace lake
