#pragma once

#include <string_view>

namespace lake::AnalyticsRealization {

// Everything that the game reports about its play. The alternate-store edition sends nothing.

inline constexpr int kMaxTutorialStep = 31;

/// Starts the service; once, before anything is reported.
void Init();
void EnablePushMessages();

void SetUserLevel(int linearLevel);
void SetCustomProperty(std::string_view propertyName, std::string_view propertyVal);
void SetCustomProperty(std::string_view propertyName, int propertyVal);
/// Something bought for coins.
void InAppPurchase(std::string_view purchaseName, int cost);
void CustomEvent(std::string_view eventName);
void CustomEventWithParams(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
void SetTutorialStep(int numberStep);
/// By level file.
void StartProgressionEvent(int levelId);
/// Sends what the level has used up along, and clears that.
void EndProgressionEvent(int levelId, bool success);

}  // namespace lake::AnalyticsRealization
