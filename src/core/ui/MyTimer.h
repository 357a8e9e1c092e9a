#pragma once

#include "platform/base/Callback.h"

namespace lake {

/// A countdown in scaled time, which its owner steps every frame.
class MyTimer {
public:
    Callback<> OnUpdateTimer;
    Callback<> OnEndTimer;

    /// Also starts an ended timer again.
    void SetCurrentTime(double time);
    /// The whole seconds left.
    [[nodiscard]] int GetCurrentTime() const { return static_cast<int>(_currentTime); }
    void Update();

private:
    double _currentTime = 0;
    bool _timerEnd = false;
};

}  // namespace lake
