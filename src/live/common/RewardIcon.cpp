#include "live/common/RewardIcon.h"

#include "core/util/Utility.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"

namespace lake {

void RewardIcon::SetAmount(int count, float seconds) {
    if (count <= 0 && seconds <= 0) return;
    _unlim->SetActive(count <= 0);
    _countLabel->SetText(count > 0 ? std::to_string(count) : Utility::GetTimeStr(static_cast<int>(seconds)));
}

void RewardIcon::Bind(Bindings& bindings) {
    bindings.Link("unlim", _unlim);
    bindings.Link("countLabel", _countLabel);
    bindings.Own(_animator);
}

}  // namespace lake
