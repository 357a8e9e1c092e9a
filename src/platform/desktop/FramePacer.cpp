#include "platform/desktop/FramePacer.h"

#include <algorithm>

namespace lake {

FramePacer::Clock::time_point FramePacer::NextFrame(std::int64_t framesSinceSceneLoad) const {
    if (_isCovered && framesSinceSceneLoad < kSettlingFrames) return {};
    return _nextDrawing;
}

void FramePacer::Drawn(Clock::time_point frameStart, bool leftOutUnderCover) {
    // After a long frame the next one begins at once rather than a period later, without making up for the others.
    _nextDrawing = std::max(_nextDrawing + _period, frameStart);
    _isCovered = leftOutUnderCover;
}

}  // namespace lake
