/*
 * Loads the catalogue of offers, answers lookups in it, grants an entry to the player's profile
 * and supports editing the list. Entries live in the public `Info` vector, and the lookups hand
 * out copies, so changing a result doesn't change the catalogue. `Init()` has to run before
 * lookups can find the entries of the data file. `GetStoreOffers()` also reorders `Info` itself.
 */
#include "shop/StoreOfferData.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/settings/DataFile.h"
#include "meta/hub/MenuBoard.h"
#include "shop/offers/OffersController.h"

namespace lake {
namespace {

// The position in `kOfferTypeNames` is the enum's value. An unknown name asserts and becomes
// `Special`, the zero value, which `GetStoreOffers()` leaves out.
OfferType OfferTypeOf(const std::string& name) {
    const auto* found = std::ranges::find(kOfferTypeNames, name);
    if (!Utility::myassert(found != kOfferTypeNames.end(), nullptr, "Unknown offer type " + name)) return {};
    return static_cast<OfferType>(found - kOfferTypeNames.begin());
}

StoreOfferInfo ReadEntry(const Json& json) {
    return {.Name = json["name"].AsString(),
            .Type = OfferTypeOf(json["type"].AsString()),
            .PriceStr = json["priceStr"].AsString(),
            .HeaderTextId = json["header"].AsInt(),
            .ID = json["id"].AsInt(-1),
            .CoinsCount = json["coinsCount"].AsInt(),
            .StartMagnetCount = json["startMagnetCount"].AsInt(),
            .StartRocketCount = json["startRocketCount"].AsInt(),
            .StartShieldCount = json["startShieldCount"].AsInt(),
            .UndoCount = json["undoCount"].AsInt(),
            .JokerCount = json["jokerCount"].AsInt(),
            .FreeLevelStartCount = json["freeLevelStartCount"].AsInt(),
            .FreeLevelStartTime = json["freeLevelStartTime"].AsInt(),
            .BestPrice = json["bestPrice"].AsBool(),
            .PlayersChoice = json["playersChoice"].AsBool()};
}

// Zero and negative counts leave the profile untouched.
void GiveBoosters(ItemViewType type, int count) {
    if (count > 0) Profile().SetItemCountByType(type, count);
}

}  // namespace

void StoreOfferData::Init() {
    const Json catalogue = LoadDataFile("data/store_offers.json");
    for (const Json& json : catalogue.Items()) {
        StoreOfferInfo entry = ReadEntry(json);
        // The first entry of a name wins, both within the file and against what is already listed,
        // so a second `Init()` adds no duplicates.
        if (std::ranges::count(Info, entry.Name, &StoreOfferInfo::Name) == 0) Info.push_back(std::move(entry));
    }
}

void StoreOfferData::SortingInfo() {
    // The kind compares by its enum value before the id counts: a pack with id 7 comes before a
    // coin entry with id 1.
    std::ranges::stable_sort(Info, {}, [](const StoreOfferInfo& info) { return std::tuple(info.Type, info.ID); });
}

// `field` is a member pointer that serves as the projection of a linear search; `what` only names
// the wanted entry in the assert's message.
template <class Field, class Value>
std::optional<StoreOfferInfo> StoreOfferData::Find(Field field, const Value& value, const std::string& what) const {
    const auto found = std::ranges::find(Info, value, field);
    if (!Utility::myassert(found != Info.end(), this, what + " not found!")) return std::nullopt;
    return *found;
}

std::optional<StoreOfferInfo> StoreOfferData::GetInfoByType(OfferType type) const {
    return Find(&StoreOfferInfo::Type, type,
                fmt::format("Type {}", kOfferTypeNames.at(static_cast<std::size_t>(type))));
}

std::optional<StoreOfferInfo> StoreOfferData::GetOfferById(int id) const {
    return Find(&StoreOfferInfo::ID, id, fmt::format("ID {}", id));
}

std::optional<StoreOfferInfo> StoreOfferData::GetOfferByName(std::string_view name) const {
    return Find(&StoreOfferInfo::Name, name, fmt::format("Name {}", name));
}

std::vector<StoreOfferInfo> StoreOfferData::GetOffersByType(OfferType type) const {
    std::vector<StoreOfferInfo> offers = Info;
    std::erase_if(offers, [type](const StoreOfferInfo& info) { return info.Type != type; });
    return offers;
}

// Not const, because it sorts `Info` in place; a reference to an element may name another entry
// afterwards.
std::vector<StoreOfferInfo> StoreOfferData::GetStoreOffers() {
    SortingInfo();
    std::vector<StoreOfferInfo> offers = Info;
    std::erase_if(offers, [](const StoreOfferInfo& info) { return info.Type == OfferType::Special; });
    return offers;
}

void StoreOfferData::GiveOffer(const StoreOfferInfo& info) {
    User& user = Profile();
    if (info.CoinsCount > 0) user.IncCoinsCount(info.CoinsCount, true);
    GiveBoosters(ItemViewType::Joker, info.JokerCount);
    GiveBoosters(ItemViewType::Undo, info.UndoCount);
    // A negative count adds nothing, and the sum stops at the integer's limit instead of
    // overflowing.
    user.FreeLevelStart = Utility::SaturatingAdd(user.FreeLevelStart, std::max(info.FreeLevelStartCount, 0));
    user.UnlimFreeLevelStart += std::max(info.FreeLevelStartTime, 0);
    GiveBoosters(ItemViewType::StartMagnet, info.StartMagnetCount);
    GiveBoosters(ItemViewType::StartRocket, info.StartRocketCount);
    GiveBoosters(ItemViewType::StartShield, info.StartShieldCount);
    // Asked for once, after all the contents have been granted.
    RequestSave();
    // Only special entries reach for the menu here; packs and coins are granted without it.
    if (info.Type == OfferType::Special) Menu()->GetOffersController()->OnBuyOffer(info.Name);
}

// The reference points into `Info`, so finish with it before anything adds, removes or sorts
// entries.
StoreOfferInfo& StoreOfferData::AddOfferInfo() {
    std::string name = GetAvailableNameOfferName();
    StoreOfferInfo& entry = Info.emplace_back();
    entry.Name = std::move(name);
    return entry;
}

std::string StoreOfferData::GetAvailableNameOfferName() const {
    int largest = 0;
    // Names without a number count as 0. "offer_2" and "offer_7" lead to "offer_8", leaving the
    // gap unfilled, and an empty catalogue starts with "offer_1".
    for (const StoreOfferInfo& info : Info) largest = std::max(largest, NumberInName(info.Name).value_or(0));
    return fmt::format("offer_{}", Utility::SaturatingAdd(largest, 1));
}

// Compares every field, so a copy will do, but one edited since then matches nothing and the call
// does nothing. Of several equal entries only the first goes.
void StoreOfferData::RemoveOfferInfo(const StoreOfferInfo& info) {
    const auto found = std::ranges::find(Info, info);
    if (found != Info.end()) Info.erase(found);
}

}  // namespace lake
