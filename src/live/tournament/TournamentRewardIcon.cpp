/*
 * Builds one prize icon from the template of its kind, writes the amount on it, and can make it
 * bob. The bob is a chain of two tweens, up and then back down, that restarts itself. The flag is
 * read only at the bottom, so a stop never leaves the icon hanging in mid-air.
 */
#include "live/tournament/TournamentRewardIcon.h"

#include <array>

#include <fmt/format.h>

#include "core/util/Utility.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

/// In the order of `TypeRewardedTournament`.
constexpr std::array kTemplateNames{"freeStart", "coins", "magnet", "comboShield", "rocket"};
constexpr float kTwitchHeight = 10;
constexpr float kTwitchTime = 1.5f;

}  // namespace

TournamentRewardIcon* TournamentRewardIcon::Create(const TournamentRewardedData& tournamentRewardedData, Node& parent) {
    const auto& [type, time, count] = tournamentRewardedData;
    // The kind's value is the index, so `Coin`, which is 1, gives "coins". A kind added without a
    // name here makes `at` throw.
    const char* name = kTemplateNames.at(static_cast<std::size_t>(type));
    auto* icon = Instantiate<TournamentRewardIcon>(fmt::format("Prefabs/Tournament/RewardList/{}", name), parent);
    if (!icon) return nullptr;

    const bool isTimed = type == TypeRewardedTournament::UnlimFreStart;
    icon->_unlim->SetActive(isTimed);
    // Only one of the two amounts is read: a `StartMagnet` with a count of 3 shows "3", whatever
    // its time holds.
    icon->_countLabel->SetText(isTimed ? Utility::GetTime(static_cast<int>(time), 1, true) : std::to_string(count));
    return icon;
}

void TournamentRewardIcon::StartTwitch(float delay) {
    _needTwitch = true;
    Twitch(delay);
}

void TournamentRewardIcon::Bind(Bindings& bindings) {
    RewardIcon::Bind(bindings);
    bindings.Link("root", _root);
}

void TournamentRewardIcon::Twitch(float delay) {
    TweenMoveLocalY(*_root, kTwitchHeight, kTwitchTime).After(delay).OnComplete(*this, [this] {
        TweenMoveLocalY(*_root, 0, kTwitchTime).OnComplete(*this, [this] {
            if (_needTwitch) Twitch(0);
        });
    });
}

}  // namespace lake
