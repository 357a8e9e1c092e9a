#pragma once

#include "platform/scene/Component.h"

namespace lake {

class Tournament;

/// What the controller and the menu know of a tournament's button.
class TournamentButtonAbstract : public Component {
public:
    /// Off while a won point is on its way to the button, so that the place changes as it lands.
    bool EnableUpdate = true;

    /// Empty once the tournament has been removed.
    [[nodiscard]] const Ref<Tournament>& GetTournament() const { return _tournament; }
    /// Refreshes the place that it shows.
    virtual void UpdateButton() = 0;

protected:
    Ref<Tournament> _tournament;
};

}  // namespace lake
