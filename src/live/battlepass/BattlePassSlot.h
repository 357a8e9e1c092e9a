#pragma once

#include <string>
#include <vector>

#include "live/battlepass/BattlePassChainInfo.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace lake {

class BattlePassRewardIcon;
class Button;
class ButtonClickVisual;
class LockObject;

/// The button of one claim on a row of the pass: its rewards, and a mark that says whether they wait or were taken.
class BattlePassSlot final : public Component {
public:
    enum class State { Ahead, Waiting, Taken };

    void Init(BattlePassTypeCost typeCost, const std::vector<BattlePassRewardInfo>& rewards, Callback<> onTap);
    [[nodiscard]] BattlePassTypeCost TypeCost() const { return _typeCost; }
    [[nodiscard]] bool IsWaiting() const { return _state == State::Waiting; }

    void ShowState(State state, bool smoothly);
    /// Nothing when it already shows as taken.
    void PlayActionTake();
    /// The hint on a reward that is still ahead; nothing while the last one shows.
    void CreateLockObject();

private:
    void Bind(Bindings& bindings) override;
    void SetState(State state, bool smoothly, float showDelay, float hideDelay);

    Ref<Button> _rewardButton;
    Ref<ButtonClickVisual> _buttonClickVisual;
    Ref<Node> _rewardIconRoot;
    Ref<Node> _takeIcon;
    Ref<Node> _checker;
    Ref<Node> _lockObjectDummy;
    std::string _lockObjectTemplate;
    float _iconScale = 1;

    BattlePassTypeCost _typeCost = BattlePassTypeCost::Free;
    State _state = State::Ahead;
    std::vector<Ref<BattlePassRewardIcon>> _rewardIcons;
    Ref<LockObject> _lockObject;
};

}  // namespace lake
