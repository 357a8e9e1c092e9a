#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lake {

// The three advertising networks. Their events come from `AdNetworks::Poll`, never from inside the call that caused
// them, and any of them may be left empty.

enum class AdKind { Rewarded, Interstitial };

/// One ad of the primary network, good for one showing. It may be destroyed from inside its own events, and has
/// none afterwards.
class PrimaryAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        /// Only for a rewarded ad that was watched to its end; comes before `closed`.
        std::function<void(const std::string& type, double amount)> earnedReward;
        std::function<void()> closed;
    };

    virtual ~PrimaryAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The primary network, which makes one `PrimaryAd` for each showing of an ad unit.
class PrimaryAdNetwork {
public:
    virtual ~PrimaryAdNetwork() = default;

    virtual void Initialize() = 0;
    virtual std::unique_ptr<PrimaryAd> CreateAd(AdKind kind, const std::string& adUnitId, PrimaryAd::Events events) = 0;
};

enum class AdCompletion { Skipped, Completed, Unknown };

struct AdError {
    std::string kind;
    std::string message;
};

/// A video network with named placements, each loaded anew for every showing.
class FallbackAdNetwork {
public:
    struct Events {
        std::function<void()> initialized;
        std::function<void(const AdError& error)> initializationFailed;
        std::function<void(const std::string& placement)> loaded;
        std::function<void(const std::string& placement, const AdError& error)> failedToLoad;
        std::function<void(const std::string& placement, const AdError& error)> showFailed;
        std::function<void(const std::string& placement, AdCompletion completion)> showCompleted;
    };

    virtual ~FallbackAdNetwork() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, Events events) = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
};

/// The alternate store's network. Once asked to cache a kind of ad, it fetches the next one by itself.
class AlternateAdNetwork {
public:
    static constexpr const char* kHomeScreen = "Home Screen";

    struct Events {
        std::function<void(const std::string& location)> interstitialClosed;
        /// Only for a video that was watched to its end; comes before `rewardedClosed`.
        std::function<void(const std::string& location, int reward)> rewardedCompleted;
        std::function<void(const std::string& location)> rewardedClosed;
    };

    virtual ~AlternateAdNetwork() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Subscribe(Events events) = 0;

    /// May be asked before the network is initialised.
    virtual void Cache(AdKind kind, const std::string& location) = 0;
    virtual bool Has(AdKind kind, const std::string& location) const = 0;
    virtual void Show(AdKind kind, const std::string& location) = 0;
};

/// Puts the game's own card on screen, for a network that has no screen of its own, and calls `finished` when the
/// card closes. Only the first call counts, and dropping `finished` uncalled counts as closing early.
using AdPresenter = std::function<void(AdKind kind, std::function<void(bool watched)> finished)>;

/// The three networks as one service, which hands on their events when polled.
class AdNetworks {
public:
    virtual ~AdNetworks() = default;

    virtual PrimaryAdNetwork& Primary() = 0;
    virtual FallbackAdNetwork& Fallback() = 0;
    virtual AlternateAdNetwork& Alternate() = 0;

    virtual void SetPresenter(AdPresenter presenter) = 0;

    virtual void Poll() = 0;
};

}  // namespace lake
