#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shop/StoreOfferInfo.h"

namespace lake {

/// The catalogue of everything that the shop hands out. Nothing is paid: choosing an entry grants it.
class StoreOfferData {
public:
    std::vector<StoreOfferInfo> Info;

    /// Appends the entries of content/data/store_offers.json that aren't listed yet.
    void Init();
    /// By kind, then by id; equal entries keep their order.
    void SortingInfo();

    // These three give the first match. They assert and give none when there is no such entry.
    [[nodiscard]] std::optional<StoreOfferInfo> GetInfoByType(OfferType type) const;
    [[nodiscard]] std::optional<StoreOfferInfo> GetOfferById(int id) const;
    [[nodiscard]] std::optional<StoreOfferInfo> GetOfferByName(std::string_view name) const;
    [[nodiscard]] std::vector<StoreOfferInfo> GetOffersByType(OfferType type) const;
    /// Sorts the catalogue, and gives what the store shows: the packs, then the coin entries.
    std::vector<StoreOfferInfo> GetStoreOffers();

    /// Grants the entry's contents. A special entry also ends the running offer of its name.
    static void GiveOffer(const StoreOfferInfo& info);

    // --- Authoring ---

    StoreOfferInfo& AddOfferInfo();
    /// "offer_N", one above the largest number that a listed name carries.
    [[nodiscard]] std::string GetAvailableNameOfferName() const;
    void RemoveOfferInfo(const StoreOfferInfo& info);

private:
    template <class Field, class Value>
    std::optional<StoreOfferInfo> Find(Field field, const Value& value, const std::string& what) const;
};

}  // namespace lake
