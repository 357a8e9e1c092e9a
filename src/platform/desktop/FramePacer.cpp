#include "platform/desktop/FramePacer.h"

#include <algorithm>

#include "platform/scene/Time.h"

namespace lake {

FrameTimes DivideFrameTime(double sinceLastFrame, double sinceLastTurn, bool hadFocus) {
    const double counted = hadFocus ? sinceLastTurn : sinceLastFrame;
    return {.seconds = static_cast<float>(std::min(sinceLastFrame, double{FramePacer::kLongestFrame})),
            .countedSeconds = static_cast<float>(std::clamp(counted, 0.0, double{Time::kLongestCountedFrame})),
            .skipped = hadFocus ? sinceLastTurn - Time::kLongestCountedFrame : 0};
}

void FramePacer::Drawn(Clock::time_point frameStart, bool leftOutUnderCover) {
    // The drawings keep a steady beat. After a long frame the beat starts again a period on, without making up for
    // the frames it missed; nor does a burst of drawings in between, such as a window uncovered bit by bit, push it
    // further than a period ahead.
    _nextDrawing += _period;
    if (_nextDrawing <= frameStart || _nextDrawing > frameStart + _period) _nextDrawing = frameStart + _period;
    _isCovered = leftOutUnderCover;
}

}  // namespace lake
