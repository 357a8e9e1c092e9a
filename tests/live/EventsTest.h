#pragma once

#include <cmath>

#include <fmt/format.h>

#include "live/common/LiveEvents.h"
#include "meta/hub/MenuBoard.h"
#include "support/GameTest.h"

namespace lake {

/// What the events can pay.
struct Wealth {
    int coins = 0;
    int jokers = 0;
    int undos = 0;
    /// The three kinds of start booster together, in stock and in minutes of unlimited use.
    int boosters = 0;
    int boosterMinutes = 0;
    int freeStartMinutes = 0;

    bool operator==(const Wealth&) const = default;
};

inline void PrintTo(const Wealth& w, std::ostream* out) {
    *out << fmt::format("{} coins, {} jokers, {} undos, {} boosters, {} min of boosters, {} min of free starts",
                        w.coins, w.jokers, w.undos, w.boosters, w.boosterMinutes, w.freeStartMinutes);
}

/// A game whose player owns nothing, so that all in the profile came from an event.
class EventsTest : public GameTest {
protected:
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;

    static UserSaveData PennilessAt(int level) {
        UserSaveData profile = ProfileAtLevel(level);
        profile.coins = 0;
        return profile;
    }

    /// Times are rounded up to five minutes, which hides the seconds that a test runs.
    static Wealth Owned() {
        const auto minutes = [](double seconds) { return 5 * static_cast<int>(std::ceil(seconds / 300)); };
        Wealth wealth{.coins = Profile().Coins(),
                      .jokers = Profile().GetItemCountByType(ItemViewType::Joker),
                      .undos = Profile().GetItemCountByType(ItemViewType::Undo),
                      .freeStartMinutes = minutes(Profile().UnlimFreeLevelStart)};
        for (const ItemViewType booster : kStartBoosters) {
            wealth.boosters += Profile().GetItemCountByType(booster);
            wealth.boosterMinutes += minutes(Profile().GetUnlimBoosterTime(booster));
        }
        return wealth;
    }

    /// The game waits in the background that long.
    void LeaveFor(double seconds) const {
        Game().SetFocus(false);
        Game().Away(seconds);
        Game().SetFocus(true);
        Wait(0.2);
    }

    void ExpectMenuAnswers() const {
        ASSERT_TRUE(WaitForNoDialog());
        EXPECT_TRUE(WaitUntil([] { return CanTap("ButtonBuild"); }));
        Tap("ButtonBuild");
        EXPECT_TRUE(WaitForDialog(DialogType::Building));
    }
};

}  // namespace lake
