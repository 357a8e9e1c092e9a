#pragma once

#include <chrono>
#include <cstdint>

namespace lake {

/// How the time since the last frame is handed on.
struct FrameTimes {
    /// For the frame to move the game on by.
    float seconds = 0;
    /// For the clocks of time played (`Time::CountedDelta`).
    float countedSeconds = 0;
    /// Beyond what the frame counts, for `Engine::TimeSkipped`; 0 or less when there is none.
    double skipped = 0;
};

/// For a frame that begins `sinceLastFrame` after the last one, and `sinceLastTurn` after it on the boot clock, which
/// also runs while the machine sleeps. A frame that follows a time without focus, which is time away, counts only its
/// own length.
[[nodiscard]] FrameTimes DivideFrameTime(double sinceLastFrame, double sinceLastTurn, bool hadFocus);

/// When frames begin, and which of them are drawn. The display is drawn once a period. The first frames of a newly
/// loaded scene, while an opaque picture of the whole screen such as the splash hides it, only let it lay itself out
/// and count its frames: they follow one another without waiting, and only those a period apart are drawn.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Enough for any scene of the game to settle; a cover that stays longer is waited for again.
    static constexpr std::int64_t kSettlingFrames = 12;
    /// In seconds: after a longer stall the game goes on from where it was instead of leaping ahead.
    static constexpr float kLongestFrame = 0.1f;

    /// The first frame begins at `start`.
    explicit FramePacer(Clock::duration period, Clock::time_point start = Clock::now())
        : _period(period), _nextDrawing(start) {}

    /// Whether frames follow one another at once.
    [[nodiscard]] bool Hurries(std::int64_t framesSinceSceneLoad) const {
        return _isCovered && framesSinceSceneLoad < kSettlingFrames;
    }
    [[nodiscard]] Clock::time_point NextFrame(std::int64_t framesSinceSceneLoad) const {
        return Hurries(framesSinceSceneLoad) ? Clock::time_point{} : _nextDrawing;
    }
    /// For a frame that began then.
    [[nodiscard]] bool IsDrawingDue(Clock::time_point frameStart) const { return frameStart >= _nextDrawing; }
    /// For a frame that began then, whose drawing `leftOutUnderCover` what lay under such a picture.
    void Drawn(Clock::time_point frameStart, bool leftOutUnderCover);

private:
    Clock::duration _period;
    Clock::time_point _nextDrawing;
    bool _isCovered = false;
};

}  // namespace lake
