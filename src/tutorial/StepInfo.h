#pragma once

#include <string>

#include "platform/base/Math.h"

namespace lake {

/// Whether a step reacts to the press or to the release.
enum class ModeMouseClick { Down, Up };

/// One step of a tutorial: what the host says, what the player must do, and what is on screen meanwhile.
struct StepInfo {
    /// Also names the step's picture in the first launch's story.
    std::string Name;
    /// 0 or less leaves the text as it is.
    int TextId = -1;
    /// Reported to the analytics when the step is left, if above 0.
    int Numberstep = -1;

    /// A tap anywhere continues, while `ObjectForFocus` is lifted. Otherwise `ObjectForInteraction` must be tapped.
    bool NeedSkipByClick = true;
    std::string ObjectForInteraction;
    std::string ObjectForFocus;
    ModeMouseClick MouseClickMode = ModeMouseClick::Up;

    bool EnableHand = true;
    /// At 0 the hand points upward.
    float AngleForHand = 0;
    Vec2 ShiftForHand{};

    bool EnableDialogBackground = true;
    /// Only y counts, and only when the panel slides in.
    Vec2 ShiftDialog{};
    /// Once on, the dimming stays until the tutorial ends.
    bool EnableFade = false;

    bool EnableMenuHud = false;
    bool EnableGameButton = false;

    bool EnableComboBar = false;
    bool EnableOptions = false;
    bool EnableJoker = false;
    bool EnableUndo = false;
    bool NeedLockDeck = false;
    bool NeedLockOpenCard = false;
    bool EnableLockAllCardsOnBoard = false;
    bool ChangeColorForLockCard = true;
};

}  // namespace lake
