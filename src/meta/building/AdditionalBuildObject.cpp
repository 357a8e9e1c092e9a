/*
 * Drives one piece's animator in two ways: Show, Hide and Hided set triggers and leave the change
 * to the animator's transitions, while Stay and SetHideState play a clip directly by its name.
 */
#include "meta/building/AdditionalBuildObject.h"

#include <fmt/format.h>

#include "core/util/Utility.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"

namespace lake {

void AdditionalBuildObject::Bind(Bindings& bindings) {
    bindings.Own(_animator);
}

void AdditionalBuildObject::Show() {
    _animator->SetTrigger("unhide");
}

void AdditionalBuildObject::Hide() {
    _animator->SetTrigger("hide");
}

void AdditionalBuildObject::Hided() {
    _animator->SetTrigger("hided");
}

void AdditionalBuildObject::Stay() {
    _animator->Play(GetNode().Name + "_stay");
}

void AdditionalBuildObject::SetHideState() {
    _animator->Play(GetNode().Name + "_stay_hided");
}

// On a node named "fence", "unhide" measures the clip "fence_unhide".
float AdditionalBuildObject::GetAnimLength(std::string_view animName) const {
    return Utility::GetAnimLength(_animator.Get(), fmt::format("{}_{}", GetNode().Name, animName));
}

}  // namespace lake
