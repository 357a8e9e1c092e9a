/*
 * Runs the tree of nodes through each frame: it advances the clock, swaps scenes, starts new
 * components and calls the step hooks of those already started. `RunFirstFrames` takes components
 * from `_unstarted`, numbers them in starting order and puts them in the three `Steppers` lists,
 * which `Run` walks and thins out and `Relist` fills again. The lists must stay sorted by that
 * number, since `Relist` finds places by binary search. The static functions of `Random`, `Time`
 * and `Screen` at the end read the current `World`.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"

namespace lake {

namespace {

/// After a very long frame the fixed steps give up on the rest instead of making the next frame longer still.
constexpr float kMaxFixedBacklog = 1.f / 3;

}  // namespace

// The origin is the screen's middle: a size of 1080 by 1920 gives a safe area from (-540, -960) to
// (540, 960). The second random generator has its own seed, so cosmetic draws don't shift the
// shared sequence.
World::World(Vec2 screenSize, std::uint64_t seed)
    : SafeArea{screenSize * -0.5f, screenSize * 0.5f},
      SharedRandom(seed),
      CosmeticRandom(seed + 1),
      _root(new Node),
      _sceneRoot(_root->AddChild("")) {
    _root->SetSize(screenSize);
    _sceneRoot->SetSize(screenSize);
}

World::~World() = default;

void World::BeginFrame(float seconds, float countedSeconds) {
    FrameClock.unscaledDelta = seconds;
    FrameClock.countedDelta = std::clamp(countedSeconds, 0.f, Time::kLongestCountedFrame);
    FrameClock.delta = seconds * FrameClock.scale;
    FrameClock.now += FrameClock.delta;
    ++FrameClock.frame;

    if (_sceneToLoad.empty()) return;
    _sceneLoadFrame = FrameClock.frame;
    for (Node* node : _sceneRoot->Children()) node->DestroyImmediately();
    // The name is taken out before the scene is made, so a `LoadScene` called meanwhile is kept
    // for the next frame.
    Instantiate("Scenes/" + std::exchange(_sceneToLoad, {}), *_sceneRoot);
}

void World::RunFixedSteps() {
    // At scale 1, a frame of 0.5 s is cut to 0.333 s: 16 steps run and about 0.013 s stays for the
    // next frame. A scale above 1 raises the limit with it, so fast play isn't cut short.
    _fixedTimeLeft = std::min(_fixedTimeLeft + FrameClock.delta, kMaxFixedBacklog * std::max(FrameClock.scale, 1.f));
    while (_fixedTimeLeft >= Time::kFixedStep) {
        _fixedTimeLeft -= Time::kFixedStep;
        Run(_fixedSteppers);
    }
}

void World::RunFirstFrames() {
    // Cleared before the pass, so that what sets it during the pass brings another one next frame.
    if (!std::exchange(_mayStart, false)) return;
    // What a first-frame step makes joins the end of the list, and starts in this same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = _unstarted[i].Get();
        // One that isn't running stays in `_unstarted` for a later pass.
        if (!component || !component->_running) continue;
        component->_started = true;
        component->_startOrder = _startedCount++;
        // It joins all three lists whatever it wants; `Run` drops it from the others after their
        // first walk. Numbers only grow, so adding at the end keeps the lists sorted.
        for (Steppers* list : {&_fixedSteppers, &_frameSteppers, &_lateSteppers}) {
            list->entries.push_back({.component = component, .order = component->_startOrder});
            component->*list->listed = true;
        }
        component->OnFirstFrame();
    }
    std::erase_if(_unstarted, [](const Ref<Component>& component) { return !component || component->_started; });
}

void World::RunFrame() {
    Run(_frameSteppers);
}

void World::RunLateFrame() {
    Run(_lateSteppers);
}

void World::EndFrame() {
    DestroyRequested();
    _destroyed.clear();
}

void World::SendFocus(bool hasFocus) {
    for (Component* component : _root->GetAllInChildren<Component>()) {
        // A running component hears this even before its first frame.
        if (component->_running) component->OnFocusChanged(hasFocus);
    }
}

void World::Clear() {
    for (Node* node : _root->Children()) {
        if (node != _sceneRoot) node->DestroyImmediately();
    }
    for (Node* node : _sceneRoot->Children()) node->DestroyImmediately();
    EndFrame();
}

void World::Enlist(Component& component) {
    _unstarted.emplace_back(component);
}

void World::Relist(Component& component) {
    for (Steppers* list : {&_fixedSteppers, &_frameSteppers, &_lateSteppers}) {
        if (component.*list->listed || !(component.*list->wanted)) continue;
        const auto place = std::ranges::lower_bound(list->entries, component._startOrder, {}, &Steppers::Entry::order);
        const auto index = static_cast<std::size_t>(place - list->entries.begin());
        list->entries.insert(place, {.component = component, .order = component._startOrder});
        component.*list->listed = true;
        // One that comes before the step now running waits for the next run, as it would have in its place.
        if (list->isRunning && index <= list->at) ++list->at;
    }
}

void World::Run(Steppers& list) {
    // A hook may switch components on and off: those that come back keep the walk's place, and those that stop are
    // passed over, then leave after the walk.
    bool hasLeavers = false;
    list.isRunning = true;
    for (list.at = 0; list.at < list.entries.size(); ++list.at) {
        Component* component = list.entries[list.at].component.Get();
        if (component && component->_running) (component->*list.hook)();
        // Fetched again by index, since the hook may have destroyed the component, or made
        // `Relist` move the entries and `at`.
        component = list.entries[list.at].component.Get();
        hasLeavers = hasLeavers || !component || !component->_running || !(component->*list.wanted);
    }
    list.isRunning = false;
    if (!hasLeavers) return;
    std::erase_if(list.entries, [&](const Steppers::Entry& entry) {
        Component* component = entry.component.Get();
        // Checked afresh, because one that had stopped may be running again by the end of the
        // walk. Clearing `listed` is what lets `Relist` bring a leaver back.
        const bool stays = component && component->_running && component->*list.wanted;
        if (component && !stays) component->*list.listed = false;
        return !stays;
    });
}

void World::DestroyRequested() {
    // Destroying a node may ask for more, which land in the emptied list and are taken by the next
    // round, not added to the one being walked.
    while (!_toDestroy.empty()) {
        for (const Ref<Node>& node : std::exchange(_toDestroy, {})) {
            if (node) node->DestroyImmediately();
        }
    }
}

Random& Random::Shared() {
    return World::Get().SharedRandom;
}
Random& Random::Cosmetic() {
    return World::Get().CosmeticRandom;
}

float Time::Delta() {
    return World::Get().FrameClock.delta;
}
float Time::UnscaledDelta() {
    return World::Get().FrameClock.unscaledDelta;
}
float Time::CountedDelta() {
    return World::Get().FrameClock.countedDelta;
}
double Time::Now() {
    return World::Get().FrameClock.now;
}
std::int64_t Time::FrameCount() {
    return World::Get().FrameClock.frame;
}
float Time::Scale() {
    return World::Get().FrameClock.scale;
}
void Time::SetScale(float scale) {
    // A negative scale counts as 0, which stops scaled time. `Delta` keeps its value until the
    // next `BeginFrame`.
    World::Get().FrameClock.scale = std::max(scale, 0.f);
}

Vec2 Screen::Size() {
    return World::Get().Root().Size();
}
Rect Screen::Bounds() {
    return World::Get().Root().LocalRect();
}
Rect Screen::SafeArea() {
    return World::Get().SafeArea;
}

}  // namespace lake
