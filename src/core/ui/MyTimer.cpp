#include "core/ui/MyTimer.h"

#include "platform/scene/Time.h"

namespace lake {

void MyTimer::SetCurrentTime(double time) {
    _currentTime = time;
    _timerEnd = false;
}

void MyTimer::Update() {
    if (_timerEnd) return;
    _currentTime -= Time::Delta();
    OnUpdateTimer();
    if (_currentTime > 0) return;
    // Ended first, so that the callback may start it again.
    _timerEnd = true;
    OnEndTimer();
}

}  // namespace lake
