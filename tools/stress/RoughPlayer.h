#pragma once

#include <string>
#include <vector>

#include "drive/ScreenState.h"
#include "platform/input/Input.h"
#include "stress/Session.h"

namespace lake {

/// Handles the game as a toddler would: taps, double taps, drags, pinches, text, focus changes and clock jumps, most
/// of them a frame or two apart. Enough of its taps are aimed, and some sensible, for it to get everywhere.
class RoughPlayer {
public:
    explicit RoughPlayer(Session& session) : _session(session), _dice(session.Dice) {}

    /// It ends with every finger lifted and the game in focus.
    void Burst(int inputs);

private:
    void NotePlace();
    void Act();
    void Pause();
    Vec2 Anywhere();
    Vec2 Target();

    void Tap();
    void SensibleTap();
    void DoubleTap();
    void Drag();
    void Pinch();
    void StrayFinger();
    void Wheel();
    void Type();
    void LoseFocus();
    void JumpClock();

    Session& _session;
    Random& _dice;
    /// As they stood a few inputs ago: looking is dear, and a finger is late too.
    std::vector<ReachableButton> _buttons;
    std::string _place;
    /// The share of this burst's inputs, in percent, that the next follows at once.
    int _haste = 0;
};

/// Any key that the game tells apart, the last of them (the copy key) too.
Key AnyKey(Random& dice);

/// Bursts of that many inputs in all, with a search for a lock-up after each and a restart now and then. Soft
/// assertions and missing resources are faults too.
Outcome HandleRoughly(Session& session, int inputs);

}  // namespace lake
