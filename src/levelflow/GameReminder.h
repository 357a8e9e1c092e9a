#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

/// Makes `node` beat `beats` times within `time`: each beat grows it from `restScale` by `growth` and back.
Tween TweenBeats(Node& node, Vec2 restScale, Vec2 growth, float beats, float time);

/// Makes the Play button on its node beat now and then, for a new player who lingers.
class GameReminder final : public Component {
public:
    /// The menu's Play keeps still while the level-start dialog is up, since that dialog's own Play calls instead.
    bool KeepsStillUnderLevelStart = false;

    /// Starts the wait afresh on the levels that have the reminder, and stops it on the others.
    void CheckNeedGameReminder();
    /// Ends a running beat, and puts the button back to its size.
    void CancelGameReminderIfNeed();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    [[nodiscard]] bool IsLevelStartOver() const;
    void UpdateLeftTimeToGameReminder();
    void MakeGameReminder();

    bool _needGameReminder = false;
    float _leftTimeToGameReminder = 0;
    Tween _gameReminderTween;
    /// As authored: a beat always ends there, whatever else moved the button meanwhile.
    Vec2 _restScale{1};
};

}  // namespace lake
