#pragma once

#include <string>

// Each measurement is meant for a fresh process. Times are in milliseconds, memory in megabytes.
namespace lake {

struct StartFigures {
    double firstFrame = 0;
    double menuFadingIn = 0;
    double peakMemory = 0;
};

struct PlayFigures {
    int level = 0;
    /// At the 99th percentile, in that level.
    double logic = 0;
    /// At the 99th percentile, in the menu, its dialogs and that level.
    double wholeFrame = 0;
    int drawCalls = 0;
    double longestOpeningDialog = 0;
    double longestStartingLevel = 0;
    double peakMemory = 0;
};

struct BlindFigures {
    double timesRealTime = 0;
    double heapGrowthPerLevel = 0;
};

struct LogicFigures {
    double median = 0;
    double percentile99 = 0;
    double longest = 0;
    int frames = 0;
};

/// Only opens the display and clears it.
StartFigures MeasureEmptyWindow();
StartFigures MeasureStart(const std::string& dataFolder);
/// At 60 frames a second, so that what loads in the background has the time that it has in the game.
PlayFigures MeasurePlay(const std::string& dataFolder);
BlindFigures MeasurePlayWithoutDrawing(const std::string& dataFolder);
/// The heaviest level's logic alone, on frames of exactly 1/60 s: the same instructions in every run, for a profiler.
/// `cold`, the caches are emptied before each frame, as the game's drawing empties them.
LogicFigures MeasureLevelLogic(const std::string& dataFolder, bool cold);
/// Processor time in a second of the window's own loop.
double MeasureWithoutFocus(const std::string& dataFolder);

}  // namespace lake
