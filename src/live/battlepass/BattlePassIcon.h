#pragma once

#include "live/common/EventIcon.h"
#include "platform/base/Math.h"
#include "platform/tween/Tween.h"

namespace lake {

class Image;

/// The pass in the menu: the time left, a ring that the keys fill, and the number of rewards that wait.
class BattlePassIcon final : public EventIcon {
public:
    void Init();
    /// Catches the marker and the ring up with the season.
    void OnUpdate(bool smoothly);
    /// Where flying keys land.
    [[nodiscard]] Vec2 GetTargetPosition() const;

private:
    void Bind(Bindings& bindings) override;
    void UpdateIcon() override;
    void OpenDialog() override;

    void UpdateMarkerState(bool smoothly);
    void ShowMarker(bool smoothly);
    void HideMarker(bool smoothly);
    void UpdateProgressAtOnce();
    void UpdateProgress();
    void SetProgress(float value);

    Ref<Node> _marker;
    Ref<Text> _markerLabel;
    Ref<Image> _progress;
    /// The count that the marker shows; none yet.
    int _lastRewardCount = -1;
    /// The template's marker starts shown.
    bool _wasShownMarker = true;
    Tween _progressTween;
    /// Where the ring's next filling starts: 0 while it is held full for a chain that was completed exactly.
    float _lastProgressToNextChain = 0;
    int _lastChainId = 0;
};

}  // namespace lake
