/*
 * Plays three ad networks from one shared Stage, with a card on screen in place of a real ad.
 * Loads, initialization and closings put a call in the Stage's queue, and their events reach the
 * game when Poll runs it. Showing an ad goes through Present, which gives the presenter a callback
 * and turns its use, or its loss, into one queued closing. Stock is read at the moment of the
 * answer, so a change also reaches loads that are still queued.
 */
#include "platform/desktop/services/StandInAds.h"

#include <set>
#include <utility>

#include "platform/services/CallQueue.h"

namespace lake {

// Has to be owned by a shared_ptr: Present passes on weak_from_this, and without an owner the
// closing would have nowhere to go.
struct StandInAds::Stage : std::enable_shared_from_this<Stage> {
    /// `onClosed` runs exactly once, from a poll, whatever the presenter does.
    void Present(AdKind kind, std::function<void(bool watched)> onClosed);

    Stock stock;
    AdPresenter presenter;
    CallQueue events;
};

namespace {

using Stage = StandInAds::Stage;

constexpr const char* kNoAds = "no ad to show";
constexpr int kRewardAmount = 1;

template <class Event, class... Arguments>
void Raise(const Event& event, const Arguments&... arguments) {
    if (event) event(arguments...);
}

/// One card on screen. The presenter holds it, perhaps for longer than the networks live.
class Showing {
public:
    Showing(std::weak_ptr<Stage> stage, std::function<void(bool)> onClosed)
        : _stage(std::move(stage)), _onClosed(std::move(onClosed)) {}
    // Dropping the callback unused counts as closing the card unwatched.
    ~Showing() { Finish(false); }

    void Finish(bool watched) {
        // Emptying _stage makes the first call the one that counts: after Finish(true), the
        // destructor's Finish(false) finds no stage and queues nothing. The same happens once the
        // networks are gone.
        if (const auto stage = std::exchange(_stage, {}).lock()) {
            stage->events.Add([onClosed = std::move(_onClosed), watched] { onClosed(watched); });
        }
    }

private:
    std::weak_ptr<Stage> _stage;
    std::function<void(bool)> _onClosed;
};

// Queued calls hold the shared State, not the ad, so the game may destroy an ad with events still
// pending; alive then silences them.
class StandInPrimaryAd final : public PrimaryAd {
public:
    StandInPrimaryAd(Stage& stage, AdKind kind, bool hasUnitId, Events events)
        : _stage(stage), _kind(kind), _hasUnitId(hasUnitId), _state(std::make_shared<State>()) {
        _state->events = std::move(events);
    }

    ~StandInPrimaryAd() override { _state->alive = false; }

    void Load() override {
        _stage.events.Add([state = _state, &stock = _stage.stock, hasUnitId = _hasUnitId] {
            if (!state->alive) return;
            state->loaded = hasUnitId && stock.primary;
            if (state->loaded) {
                Raise(state->events.loaded);
            } else {
                Raise(state->events.failedToLoad, hasUnitId ? kNoAds : "no ad unit id");
            }
        });
    }

    bool IsLoaded() const override { return _state->loaded; }

    void Show() override {
        // Showing uses up the load. A second Show without a new Load returns here and raises
        // nothing.
        if (!std::exchange(_state->loaded, false)) return;
        // Queued before Present, because a presenter that answers at once, or none at all, queues
        // the closing within that call.
        _stage.events.Add([state = _state] {
            if (state->alive) Raise(state->events.opening);
        });
        _stage.Present(_kind, [state = _state, rewarded = _kind == AdKind::Rewarded](bool watched) {
            if (state->alive && rewarded && watched) Raise(state->events.earnedReward, "reward", kRewardAmount);
            // Asked again, as the reward handler may have destroyed the ad.
            if (state->alive) Raise(state->events.closed);
        });
    }

private:
    /// Outlives the ad while an event is queued or running.
    struct State {
        Events events;
        bool loaded = false;
        bool alive = true;
    };

    Stage& _stage;
    AdKind _kind;
    bool _hasUnitId;
    std::shared_ptr<State> _state;
};

class StandInPrimary final : public PrimaryAdNetwork {
public:
    explicit StandInPrimary(Stage& stage) : _stage(stage) {}

    void Initialize() override {}

    std::unique_ptr<PrimaryAd> CreateAd(AdKind kind, const std::string& adUnitId, PrimaryAd::Events events) override {
        return std::make_unique<StandInPrimaryAd>(_stage, kind, !adUnitId.empty(), std::move(events));
    }

private:
    Stage& _stage;
};

class StandInFallback final : public FallbackAdNetwork {
public:
    explicit StandInFallback(Stage& stage) : _stage(stage) {}

    void Initialize(const std::string& gameId, bool /*testMode*/, Events events) override {
        _events = std::move(events);
        _stage.events.Add([this, hasGameId = !gameId.empty()] {
            _initialized = hasGameId;
            if (_initialized) {
                Raise(_events.initialized);
            } else {
                Raise(_events.initializationFailed, AdError{"InvalidArgument", "no game id"});
            }
        });
    }

    void Load(const std::string& placement) override {
        _stage.events.Add([this, placement] {
            if (_initialized && _stage.stock.fallback) {
                _loaded.insert(placement);
                Raise(_events.loaded, placement);
            } else {
                Raise(_events.failedToLoad, placement, AdError{"NoFill", kNoAds});
            }
        });
    }

    void Show(const std::string& placement) override {
        // erase returns how many it removed: 1 uses up the load, 0 means the placement wasn't
        // loaded.
        if (!_loaded.erase(placement)) {
            _stage.events.Add([this, placement] { Raise(_events.showFailed, placement, AdError{"NotReady", kNoAds}); });
            return;
        }
        // The case counts: Rewarded_Shop is a rewarded ad, rewarded_shop an interstitial.
        const AdKind kind = placement.starts_with("Rewarded") ? AdKind::Rewarded : AdKind::Interstitial;
        _stage.Present(kind, [this, placement](bool watched) {
            Raise(_events.showCompleted, placement, watched ? AdCompletion::Completed : AdCompletion::Skipped);
        });
    }

private:
    Stage& _stage;
    Events _events;
    bool _initialized = false;
    std::set<std::string> _loaded;
};

class StandInAlternate final : public AlternateAdNetwork {
public:
    explicit StandInAlternate(Stage& stage) : _stage(stage) {}

    void Initialize() override {
        _stage.events.Add([this] { _initialized = true; });
    }

    bool IsInitialized() const override { return _initialized; }
    void Subscribe(Events events) override { _events = std::move(events); }
    // Remembers the request even before Initialize or without stock; Has checks both when it is
    // asked.
    void Cache(AdKind kind, const std::string& location) override { _cached.emplace(kind, location); }

    bool Has(AdKind kind, const std::string& location) const override {
        return _initialized && _stage.stock.alternate && _cached.contains({kind, location});
    }

    void Show(AdKind kind, const std::string& location) override {
        if (!Has(kind, location)) return;
        _cached.erase({kind, location});
        _stage.Present(kind, [this, kind, location](bool watched) {
            // Cached again before the handlers run, so one that asks Has for this location already
            // finds the next ad, stock allowing.
            Cache(kind, location);
            if (kind == AdKind::Rewarded && watched) Raise(_events.rewardedCompleted, location, kRewardAmount);
            Raise(kind == AdKind::Rewarded ? _events.rewardedClosed : _events.interstitialClosed, location);
        });
    }

private:
    Stage& _stage;
    Events _events;
    bool _initialized = false;
    std::set<std::pair<AdKind, std::string>> _cached;
};

}  // namespace

void StandInAds::Stage::Present(AdKind kind, std::function<void(bool)> onClosed) {
    // Shared because std::function copies its callable: the copies refer to one card, and the last
    // to go closes it.
    const auto showing = std::make_shared<Showing>(weak_from_this(), std::move(onClosed));
    // With no presenter the Showing dies at the end of this function and queues an unwatched
    // closing, so the caller still hears of it.
    if (presenter) presenter(kind, [showing](bool watched) { showing->Finish(watched); });
}

// _stage is declared first, so it exists before the networks take a reference to it and is let go
// after them.
StandInAds::StandInAds()
    : _stage(std::make_shared<Stage>()),
      _primary(std::make_unique<StandInPrimary>(*_stage)),
      _fallback(std::make_unique<StandInFallback>(*_stage)),
      _alternate(std::make_unique<StandInAlternate>(*_stage)) {}

void StandInAds::SetPresenter(AdPresenter presenter) {
    _stage->presenter = std::move(presenter);
}

void StandInAds::Poll() {
    _stage->events.Run();
}

void StandInAds::SetStock(Stock stock) {
    _stage->stock = stock;
}

}  // namespace lake
