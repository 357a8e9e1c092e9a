#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lake {

/// A `Special` entry is shown only by the timed offer of its name.
enum class OfferType { Special, Pack, Coin };

/// In the order of the values.
inline constexpr std::array<std::string_view, 3> kOfferTypeNames{"Special", "Pack", "Coin"};

/// One entry of the catalogue: what it grants and how its card presents it.
struct StoreOfferInfo {
    std::string Name;
    OfferType Type = OfferType::Special;
    /// On the card's button, the same in every language.
    std::string PriceStr;
    int HeaderTextId = 0;
    /// Orders the entries of one kind, and names the entry's picture.
    int ID = -1;

    int CoinsCount = 0;
    int StartMagnetCount = 0;
    int StartRocketCount = 0;
    int StartShieldCount = 0;
    int UndoCount = 0;
    int JokerCount = 0;
    int FreeLevelStartCount = 0;
    /// Seconds of unlimited free level starts.
    int FreeLevelStartTime = 0;

    bool BestPrice = false;
    bool PlayersChoice = false;

    [[nodiscard]] std::string HeaderTxt() const;
    bool operator==(const StoreOfferInfo&) const = default;
};

}  // namespace lake
