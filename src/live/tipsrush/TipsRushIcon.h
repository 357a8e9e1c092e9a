#pragma once

#include "live/common/EventIcon.h"
#include "platform/base/Math.h"
#include "platform/tween/Tween.h"

namespace lake {

class Clock;
class TipsRushBar;
class TipsRushRewardIcon;

/// The tips rush in the menu's top bar. After a won level it catches up with the record one chain at a time, and
/// lets each earned reward fly to its place.
class TipsRushIcon final : public EventIcon {
public:
    void Init(bool needShowAnimation);
    /// Where flying tips land.
    [[nodiscard]] Vec2 GetTargetPosition() const;
    /// They have landed: starts to show the progress that they bring.
    void FlightItemIsCompleted();
    /// It has caught up, and nothing of it is in the air. The menu holds its buttons back until then.
    [[nodiscard]] bool CheckIfTheUpdateIsFinished() const;
    /// The safe is won and hasn't been presented yet.
    [[nodiscard]] bool OwesSafe() const;
    /// For an icon that goes with its event: gives the menu back whatever it was holding.
    void StopShowingProgress();

private:
    void Bind(Bindings& bindings) override;
    void UpdateIcon() override;
    void OpenDialog() override;

    void PlayAppearAnimation();
    void ShowMoreProgress();
    Tween CountProgressTo(int target);
    void OnBarFilled();
    void StartFlyRewardIcon(TipsRushRewardIcon& reward);
    /// Where the last reward that set off stops in the middle of the screen, beside those still there.
    [[nodiscard]] Vec2 GetEndPositionForFlyingReward() const;
    void OnRewardArrived();
    void StartSafeAction();

    Ref<TipsRushBar> _bar;
    Ref<Node> _targetForFlyingItems;
    Ref<Clock> _clock;
    /// Empty once the last one has left.
    Ref<TipsRushRewardIcon> _iconReward;
    /// The chain and the progress on show, which lag behind the record.
    int _currentChainId = 0;
    int _progress = 0;
    bool _changeProgressNow = false;
    int _countFlyReward = 0;
    /// The safe is full and waits for the menu to be free.
    bool _safeIsDue = false;
};

}  // namespace lake
