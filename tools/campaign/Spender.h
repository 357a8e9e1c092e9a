#pragma once

#include <deque>
#include <optional>
#include <string>

#include "drive/AutoPlayer.h"
#include "platform/base/Random.h"

namespace lake {

/// An `AutoPlayer` with a life beyond the cards: it bets what it can afford, now and then takes a booster or a joker,
/// looks into the events and claims their rewards, and makes once each slip that has a lesson.
class Spender {
public:
    Spender(Driver& driver, Random& dice) : _player(driver), _dice(dice) {}

    /// The caller must make the tap; nothing while it would rather wait.
    [[nodiscard]] std::optional<Vec2> NextTap();
    /// It will open each event and offer when it is next in the menu.
    void LookAround();

private:
    std::optional<Vec2> NextErrand();
    void PlanLevel();
    std::optional<Vec2> ChooseInLevel();

    AutoPlayer _player;
    Random& _dice;
    /// Buttons to tap before it goes on, if they are there.
    std::deque<std::string> _errands;
    /// The launch that bet and boosters were chosen for, and the last in which a joker was considered.
    int _plannedLaunch = -1;
    int _jokerLaunch = -1;
    /// It has read their rules.
    bool _knowsPass = false;
    bool _knowsTournament = false;
};

}  // namespace lake
