#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lake {

/// The shuffled faces that a level's random cards are dealt from. It never runs dry: an empty pool is refilled with
/// the faces that aren't in play, and with all 52 when none of those will do.
class FacePool {
public:
    using Names = std::vector<std::string>;
    using Wanted = std::function<bool(const std::string&)>;

    explicit FacePool(std::function<Names()> namesInPlay) : _namesInPlay(std::move(namesInPlay)) {}

    /// All 52 faces, newly shuffled.
    void Reset();
    void Remove(std::string_view name);
    void PutBack(std::string name) { _deckCardNamesPull.push_back(std::move(name)); }

    std::string Take();
    /// Passes over, and uses up, the faces of that value.
    std::string TakeOtherThan(std::string_view value);
    /// The first that is wanted, or just the next one when no face at all is.
    std::string TakeFirst(const Wanted& wanted);
    /// Swaps `name` for the first face of another value.
    std::string ExchangeForOtherValue(const std::string& name);
    /// A closed pile, bottom first, shuffled until no two neighbours are the same.
    Names DealPile(int count);
    /// One of the twelve two-value faces, which come round again only when all were used.
    std::string TakeDouble();

private:
    /// Refills the pool unless it holds a wanted face; gives the first such face, or the end.
    Names::iterator FindOrRefill(const Wanted& wanted);

    std::function<Names()> _namesInPlay;
    Names _deckCardNamesPull;
    Names _doubleCarddNamesPull;
};

}  // namespace lake
