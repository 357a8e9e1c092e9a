#include "platform/desktop/FramePacer.h"

namespace lake {

void FramePacer::Drawn(Clock::time_point frameStart, bool leftOutUnderCover) {
    // The drawings keep a steady beat. After a long frame the beat starts again a period on, without making up for
    // the frames it missed; nor does a burst of drawings in between, such as a window uncovered bit by bit, push it
    // further than a period ahead.
    _nextDrawing += _period;
    if (_nextDrawing <= frameStart || _nextDrawing > frameStart + _period) _nextDrawing = frameStart + _period;
    _isCovered = leftOutUnderCover;
}

}  // namespace lake
