/*
 * An interface for reporting the player's level, purchases, tutorial steps and progress; its calls
 * return nothing, so the game can't tell from them whether a report arrived.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace lake {

struct VirtualPurchase {
    std::string id;
    std::string type;
    int amount = 1;
    int price = 0;
    std::string currency;
};

/// Receives what the game reports about how it is played.
class Analytics {
public:
    // Virtual because `Services` owns the implementation through a pointer to this base.
    virtual ~Analytics() = default;

    virtual void Start(std::string_view applicationId, std::string_view secretKey) = 0;
    virtual void EnablePushMessages() = 0;

    virtual void SetUserLevel(int level) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // Takes plain `int` values too, by conversion, so numbers needn't be turned into text first.
    virtual void SetUserProperty(std::string_view name, int64_t value) = 0;

    virtual void CustomEvent(std::string_view name, const std::map<std::string, std::string>& parameters) = 0;
    virtual void Purchase(const VirtualPurchase& purchase) = 0;
    virtual void TutorialStep(int step) = 0;
    virtual void StartProgression(std::string_view name) = 0;
    virtual void EndProgression(std::string_view name, bool success, const std::map<std::string, int>& spent) = 0;
};

}  // namespace lake
