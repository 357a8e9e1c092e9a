/*
 * Reports an activation to the social SDK on creation and on each regained focus, initializing the
 * SDK first when necessary.
 */
#include "core/services/SocialSdkManager.h"

#include "core/util/Utility.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace lake {

void SocialSdkManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus) Activate();
}

void SocialSdkManager::Activate() {
    Social& social = *Engine::GetServices().social;
    if (social.IsInitialized()) {
        social.ReportActivation();
        return;
    }
    // The activation that finds the SDK not yet initialized is reported from this callback.
    social.Initialize(Callback<>(*this, [this] {
        Utility::LogMessage(this, "Social SDK started");
        Engine::GetServices().social->ReportActivation();
    }));
}

}  // namespace lake
