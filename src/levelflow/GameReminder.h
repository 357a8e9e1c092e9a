#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class Button;

/// Makes `node` beat `beats` times within `time`: each beat grows it from `restScale` by `growth` and back.
Tween TweenBeats(Node& node, Vec2 restScale, Vec2 growth, float beats, float time);

/// Makes the Play button on its node beat now and then, for a new player who lingers. It keeps still while the button
/// takes no taps.
class GameReminder final : public Component {
public:
    /// Starts the wait afresh on the levels that have the reminder, and stops it on the others.
    void CheckNeedGameReminder();
    /// Ends a running beat, and puts the button back to its size.
    void CancelGameReminderIfNeed();

private:
    void Bind(Bindings& bindings) override;
    void OnFrame() override;
    void UpdateLeftTimeToGameReminder();
    void MakeGameReminder();

    Ref<Button> _button;
    bool _needGameReminder = false;
    float _leftTimeToGameReminder = 0;
    Tween _gameReminderTween;
    Vec2 _restScale{1};
};

}  // namespace lake
