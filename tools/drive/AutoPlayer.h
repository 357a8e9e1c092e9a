#pragma once

#include <functional>
#include <optional>

#include "platform/base/Math.h"

namespace lake {

class Driver;

struct AutoPlayerOptions {
    /// Taps Skip in the first launch's story.
    bool skipsStory = false;
    /// Spends its stars, and moves on from a finished location.
    bool builds = true;
};

/// A sensible player, who sees what a player sees and acts by taps alone: follows the tutorials, plays the longest
/// run in sight, builds, collects, and closes whatever else opens. It remembers nothing of the game between steps, so
/// it can take over at any moment.
class AutoPlayer {
public:
    explicit AutoPlayer(Driver& driver, AutoPlayerOptions options = {}) : _driver(driver), _options(options) {}

    /// What it would tap now; nothing while it would rather wait.
    [[nodiscard]] std::optional<Vec2> ChooseTap() const;
    /// At most one tap, and a moment's wait. True when it tapped.
    bool Step();
    /// Steps until the condition holds; false when that much of the game's time passes first.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds);
    /// Until the menu is at that level; false when one level takes unreasonably long.
    [[nodiscard]] bool PlayToLevel(int level);

    /// How often it ran out of coins and took a pack from the store.
    [[nodiscard]] int PacksTaken() const { return _packsTaken; }

private:
    [[nodiscard]] std::optional<Vec2> ChooseInTutorial() const;
    [[nodiscard]] std::optional<Vec2> ChooseInMenu() const;

    Driver& _driver;
    AutoPlayerOptions _options;
    int _packsTaken = 0;
};

}  // namespace lake
