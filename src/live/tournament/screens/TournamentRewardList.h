#pragma once

#include <vector>

#include "live/tournament/TournamentRewardedData.h"
#include "platform/scene/Component.h"

namespace lake {

class Canvas;
class TournamentPlayerObject;

/// The bubble that shows what a row's chest holds, until the next tap anywhere.
class TournamentRewardList final : public Component {
public:
    void Init(const std::vector<TournamentRewardedData>& tournamentRewardedDatas,
              TournamentPlayerObject& tournamentPlayerObject);

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;

    Ref<Canvas> _canvas;
    Ref<Node> _icons;
    Ref<TournamentPlayerObject> _tournamentPlayerObject;
};

}  // namespace lake
