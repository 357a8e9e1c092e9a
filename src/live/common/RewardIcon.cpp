/*
 * Shows a reward's amount as a number or as a duration, and the unlimited mark tells the two
 * apart.
 */
#include "live/common/RewardIcon.h"

#include "core/util/Utility.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {

void RewardIcon::SetAmount(int count, float seconds) {
    if (count > 0) {
        // The argument's type picks the overload: an int is shown as a number, a float as a
        // duration. A cast here would change what the player sees.
        SetCount(count);
    } else if (seconds > 0) {
        SetCount(seconds);
    }
}

void RewardIcon::SetCount(int count) {
    _unlim->SetActive(false);
    _countLabel->SetText(std::to_string(count));
}

void RewardIcon::SetCount(float seconds) {
    _unlim->SetActive(true);
    _countLabel->SetText(Utility::GetTimeStr(static_cast<int>(seconds)));
}

void RewardIcon::Bind(Bindings& bindings) {
    bindings.Link("unlim", _unlim);
    bindings.Link("countLabel", _countLabel);
    bindings.Own(_animator);
}

}  // namespace lake
