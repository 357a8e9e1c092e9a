/*
 * Runs the measurements and prints their figures beside the budgets, as a table in Markdown. Each
 * measurement goes through Apart, which forks a child, lets it write its figures into shared
 * memory and reads them when it has ended. With --logic or --cold-logic only the level's logic is
 * measured, and no table is printed. A row over its budget is marked but does not change the exit
 * code; only an exception does.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Measurements.h"

namespace {

using namespace lake;
namespace fs = std::filesystem;

/// Measures in a process and a data folder of its own, so that nothing is loaded beforehand.
template <class Figures>
Figures Apart(Figures (*measure)(const std::string&)) {
    // The parent's process id is used, so all measurements of a run share this name. The folder is
    // removed after each one, so the next begins without its data.
    const fs::path folder = fs::temp_directory_path() / fmt::format("lantern-lake-bench-{}", getpid());
    // A shared mapping stays common to both processes after the fork, where ordinary memory would
    // be copied. Figures must therefore be plain values, since a pointer into the child's heap
    // would mean nothing here.
    void* shared = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const pid_t child = shared == MAP_FAILED ? -1 : fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        *static_cast<Figures*>(shared) = measure(folder);
        // Leaves without flushing streams or running static destructors, so output buffered before
        // the fork is not printed twice. If the measurement throws instead, the child ends through
        // main's handler with code 1.
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::remove_all(folder);
    // Copied out before the mapping goes. The status is looked at last, so that the folder and the
    // mapping are released after a failure too.
    const Figures figures = *static_cast<Figures*>(shared);
    munmap(shared, sizeof(Figures));
    if (status != 0) throw std::runtime_error("a measurement failed");
    return figures;
}

/// The quickest of a few starts, since the first also fills the system's file cache.
StartFigures BestStart(StartFigures (*measure)(const std::string&)) {
    StartFigures best = Apart(measure);
    for (int run = 1; run < 5; ++run) {
        const StartFigures figures = Apart(measure);
        // Replaces the whole set, so the menu time and the memory come from the same run as the
        // quickest first frame.
        if (figures.firstFrame < best.firstFrame) best = figures;
    }
    return best;
}

void PrintRow(std::string_view what, double figure, double budget, std::string_view unit, bool isFloor = false) {
    // A figure equal to its budget is kept either way. A floor of 100 keeps 120 and fails 90,
    // where an ordinary budget does the opposite.
    const bool isKept = isFloor ? figure >= budget : figure <= budget;
    std::cout << fmt::format("| {} | {:.4g} {} | {:.4g} {} | {} |\n", what, figure, unit, budget, unit,
                             isKept ? "kept" : "OVER");
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string_view only = argc == 2 ? argv[1] : "";
    if (only == "--logic" || only == "--cold-logic") {
        const bool cold = only == "--cold-logic";
        // The plus turns each lambda into a plain function pointer. The two branches then have one
        // type, from which Apart can deduce its figures.
        const LogicFigures logic =
            Apart(cold ? +[](const std::string& folder) { return MeasureLevelLogic(folder, true); }
                       : +[](const std::string& folder) { return MeasureLevelLogic(folder, false); });
        std::cout << fmt::format(
            "The logic of {} frames in the heaviest level, without drawing{}: median {:.3f} ms, "
            "99th percentile {:.3f} ms, longest {:.3f} ms\n",
            logic.frames, cold ? ", on cold caches" : "", logic.median, logic.percentile99, logic.longest);
        return 0;
    }
    const StartFigures empty = BestStart([](const std::string&) { return MeasureEmptyWindow(); });
    const StartFigures start = BestStart(MeasureStart);
    const PlayFigures play = Apart(MeasurePlay);
    const BlindFigures blind = Apart(MeasurePlayWithoutDrawing);
    const double idle = Apart(MeasureWithoutFocus);

    std::cout << fmt::format("The empty window takes {:.0f} ms and {:.0f} MB.\n\n", empty.firstFrame, empty.peakMemory)
              << "| What | Measured | Budget | |\n|---|---|---|---|\n";
    // The budgets for the start and for peak memory are multiples of the empty window's, so they
    // move with the machine: an empty window of 40 ms allows 60 ms here.
    PrintRow("start to the first frame", start.firstFrame, 1.5 * empty.firstFrame, "ms");
    PrintRow("start to the menu fading in", start.menuFadingIn, 3 * empty.firstFrame, "ms");
    PrintRow("peak memory, menu and level", play.peakMemory, 2 * empty.peakMemory, "MB");
    PrintRow("heap growth a level", blind.heapGrowthPerLevel, 0.05, "MB");
    PrintRow(fmt::format("logic of a frame in level {} with three ropes, 99th percentile", play.level), play.logic, 1,
             "ms");
    PrintRow("a whole frame at 540x960, 99th percentile", play.wholeFrame, 16, "ms");
    PrintRow("most draw calls in a frame", play.drawCalls, 60, "calls");
    PrintRow("longest frame while a dialog opens", play.longestOpeningDialog, 33, "ms");
    PrintRow("longest frame while a level starts", play.longestStartingLevel, 33, "ms");
    PrintRow("play without drawing, at least", blind.timesRealTime, 100, "x real time", true);
    PrintRow("processor time in a second without focus", idle, 5, "ms");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
