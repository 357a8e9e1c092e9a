#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/DialogType.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/tween/Tween.h"

namespace lake {

class BattlePass;
class Component;
class EventIcon;
class Group;
class Node;
class ScrollView;
class TipsRush;

/// Stands in place of the time of an event or an offer that is over.
inline constexpr int kTextFinished = 73;

// --- The menu ---

// The menu's models, while the scene "Game" is up.
BattlePass& CurrentBattlePass();
TipsRush& CurrentTipsRush();

/// Opens the dialog that explains a new event and calls back with true once it has closed. When the menu can't show it
/// now, calls back with false at once.
void OfferAboutDialog(DialogType type, const Callback<bool>& onCompleted);
/// Takes an event's icon off the menu: smoothly when the player can see it. Null is fine.
void RemoveIconFromMenu(EventIcon* icon);
/// Lets the menu answer taps and swipes again after an event's flights, unless a dialog now holds it.
void ReleaseMenu();

// --- Motion ---

/// A menu icon's entrance: its group fades in after `delay`, then the icon pulses once, just after `onShown`.
void FadeInAndPulse(Component& icon, Group& group, float delay, std::function<void()> onShown = {});
/// A menu icon's exit: its group fades out while the icon shrinks away, and then `onGone` runs.
void FadeAndShrinkAway(Component& icon, Group& group, std::function<void()> onGone);

/// How a node changes its scale: at once without a time.
struct ScaleChange {
    float time = 0;
    float delay = 0;
    Callback<> onComplete;
};
/// Brings the node to `scale`: it overshoots as it grows and winds up before it shrinks.
void PopScale(Node& node, Vec2 scale, ScaleChange change = {});

/// Slides an event's list to `position`, 1 being its top, with a little overshoot. `owner` holds the slide.
Tween ScrollSmoothly(const Object& owner, ScrollView& list, float position, float time);

// --- Layout and texts ---

/// How far an event's full-height dialog gives way to a notch: the usual shift and a margin, or 0 without a notch.
float NotchShift();
/// Brings the node's top edge down by `shift` and leaves its bottom edge where it was.
void LowerTopEdge(Node& node, float shift);

/// Its two largest units, or the text for an event that is over.
std::string TimeLeftText(double seconds);

// --- Ladders ---

/// A timed reward on an event's ladder: ten minutes, and five more with each step.
constexpr float TimedRewardSeconds(int step) {
    return static_cast<float>((10 + 5 * step) * 60);
}

/// Takes one kind out of a bag that isn't empty. The last one comes only when it is alone.
template <class Kind>
Kind DrawFromBag(std::vector<Kind>& bag, Random& random) {
    const auto drawn = bag.begin() + random.Range(0, static_cast<int>(bag.size()) - 1);
    const Kind kind = *drawn;
    bag.erase(drawn);
    return kind;
}

}  // namespace lake
