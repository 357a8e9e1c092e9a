#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lake {

/// The saved state of one special offer; by default, of none.
struct OfferInfo {
    static constexpr double kDuration = 7200;

    std::string _name;
    bool _enable = false;
    /// The last-chance showing is still to come.
    bool _lastCast = true;
    /// Time away doesn't count.
    bool _needUpdateTimeOnlyPlayMode = false;
    bool _wasShownDialogAfterCreate = false;
    double _remainingActiveTime = 0;

    /// An offer that has just begun.
    static OfferInfo Started(std::string name) {
        return {._name = std::move(name),
                ._enable = true,
                ._needUpdateTimeOnlyPlayMode = true,
                ._remainingActiveTime = kDuration};
    }
    static OfferInfo BeginnerPack() { return Started("BeginnerPackage"); }
    static OfferInfo Sale1() { return Started("Sale1"); }
    static OfferInfo Sale2() { return Started("Sale2"); }
    static OfferInfo Sale3() { return Started("Sale3"); }
};

/// The saved bookkeeping of the special offers.
struct SpecialOfferInfos {
    bool _needUpdateTimeWithoutOffer = true;
    /// Play time since the last offer ended.
    double _timeWithoutOffer = 0;
    std::string _lastOffers;
    /// The offers that never start again.
    std::vector<std::string> _doNotShow;
    OfferInfo _offerInfo;
};

}  // namespace lake
