/*
 * Forwards gameplay reports to the platform's analytics service. Each reporting function asks
 * Service() for its target, and a null answer turns the call into a no-op, so callers need no
 * edition check of their own. The only game state changed is the tally of resources spent in a
 * level, which EndProgressionEvent passes on and then clears.
 */
#include "core/services/AnalyticsRealization.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace lake::AnalyticsRealization {
namespace {

// Negative, so that the two markers stay apart from real steps, which count up from 1.
constexpr int kTutorialStartMarker = -1;
constexpr int kTutorialEndMarker = -2;

/// Null on the edition that sends nothing.
Analytics* Service() {
    return Main().GetBuildSettings().AmazonBuild ? nullptr : Engine::GetServices().analytics.get();
}

}  // namespace

void Init() {
    const BuildSettings& build = Main().GetBuildSettings();
    if (Analytics* service = Service()) service->Start(build.AnalyticsAppId, build.AnalyticsSecretKey);
}

void EnablePushMessages() {
    if (Analytics* service = Service()) service->EnablePushMessages();
}

void SetUserLevel(int linearLevel) {
    if (Analytics* service = Service()) service->SetUserLevel(linearLevel);
}

void SetCustomProperty(std::string_view propertyName, std::string_view propertyVal) {
    if (Analytics* service = Service()) service->SetUserProperty(propertyName, propertyVal);
}

void SetCustomProperty(std::string_view propertyName, int propertyVal) {
    if (Analytics* service = Service()) service->SetUserProperty(propertyName, propertyVal);
}

void InAppPurchase(std::string_view purchaseName, int cost) {
    if (Analytics* service = Service()) {
        // The amount is fixed at 1, so cost is the price of the whole purchase.
        service->Purchase({.type = std::string(purchaseName), .amount = 1, .price = cost, .currency = "coins"});
    }
}

void CustomEvent(std::string_view eventName) {
    if (Analytics* service = Service()) service->CustomEvent(eventName, {});
}

void CustomEventWithParams(std::string_view eventName, std::string_view paramName, std::string_view paramValue) {
    if (Analytics* service = Service()) {
        service->CustomEvent(eventName, {{std::string(paramName), std::string(paramValue)}});
    }
}

// The first and last steps send two events each: step 1 sends -1 and then 1, step 31 sends 31 and
// then -2. Step 32 is logged but not sent. The log line comes before the service check, so it
// appears on each edition.
void SetTutorialStep(int numberStep) {
    LogInfo(fmt::format("[TUTORIAL_STEP] {}", numberStep));
    Analytics* service = Service();
    if (!service || numberStep > kMaxTutorialStep) return;
    if (numberStep == 1) service->TutorialStep(kTutorialStartMarker);
    service->TutorialStep(numberStep);
    if (numberStep == kMaxTutorialStep) service->TutorialStep(kTutorialEndMarker);
}

void StartProgressionEvent(int levelId) {
    if (Analytics* service = Service()) service->StartProgression(std::to_string(levelId));
}

void EndProgressionEvent(int levelId, bool success) {
    Analytics* service = Service();
    if (!service) return;
    // The tally has to be read before it is cleared, and the clearing lets the next level's report
    // start from nothing.
    service->EndProgression(std::to_string(levelId), success, Main().SpendInLevelResources());
    Main().ClearSpendInLevelResources();
}

}  // namespace lake::AnalyticsRealization
