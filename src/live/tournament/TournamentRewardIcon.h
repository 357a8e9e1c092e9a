#pragma once

#include "live/common/RewardIcon.h"
#include "live/tournament/TournamentRewardedData.h"

namespace lake {

/// One item of a tournament's prize, which can bob while it waits to be taken.
class TournamentRewardIcon final : public RewardIcon {
public:
    /// From the template of its kind; null when that is missing.
    static TournamentRewardIcon* Create(const TournamentRewardedData& tournamentRewardedData, Node& parent);

    void StartTwitch(float delay);
    /// It comes to rest at the end of the running bob.
    void StopTwitch() { _needTwitch = false; }

private:
    void Bind(Bindings& bindings) override;
    void Twitch(float delay);

    Ref<Node> _root;
    bool _needTwitch = false;
};

}  // namespace lake
