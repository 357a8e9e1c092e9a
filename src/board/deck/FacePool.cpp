/*
 * Deals random card names from a shuffled list, taking from its front and refilling it when no
 * suitable name is left. The single-card picks go through `FindOrRefill`, whose iterator holds
 * only until the list changes again. Two-value faces have a list of their own.
 */
#include "board/deck/FacePool.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "board/cards/CardNames.h"
#include "core/util/Utility.h"

namespace lake {

namespace {

constexpr int kMaxShufflePasses = 100;

FacePool::Names FacesOf(std::span<const std::string_view> values) {
    FacePool::Names names;
    for (const std::string_view value : values) {
        for (const std::string_view suit : kCardSuits) names.push_back(fmt::format("{}_{}", value, suit));
    }
    return names;
}

FacePool::Wanted OtherThan(std::string value) {
    return [value = std::move(value)](const std::string& name) { return ValueOfName(name) != value; };
}

}  // namespace

void FacePool::Reset() {
    _deckCardNamesPull = Utility::ShuffleList(FacesOf(kCardValues));
}

// Drops one copy at most, and ignores a name that isn't in the pool.
void FacePool::Remove(std::string_view name) {
    const auto found = std::ranges::find(_deckCardNamesPull, name);
    if (found != _deckCardNamesPull.end()) _deckCardNamesPull.erase(found);
}

// A refill throws away what was left. If the faces out of play hold no wanted one, the full set
// comes back, so a face may then be dealt twice. The end is returned only when no face at all is
// wanted, and the pool is full then.
FacePool::Names::iterator FacePool::FindOrRefill(const Wanted& wanted) {
    const auto find = [&] { return std::ranges::find_if(_deckCardNamesPull, wanted); };
    if (find() != _deckCardNamesPull.end()) return find();

    Reset();
    for (const std::string& name : _namesInPlay()) Remove(name);
    if (find() == _deckCardNamesPull.end()) Reset();
    return find();
}

std::string FacePool::Take() {
    return TakeFirst([](const std::string&) { return true; });
}

std::string FacePool::TakeOtherThan(std::string_view value) {
    const auto found = FindOrRefill(OtherThan(std::string(value)));
    // With 7, 7, 9 in front and 7 to avoid, both sevens go and `Take` gives the 9.
    _deckCardNamesPull.erase(_deckCardNamesPull.begin(), found);
    return Take();
}

std::string FacePool::TakeFirst(const Wanted& wanted) {
    auto found = FindOrRefill(wanted);
    if (found == _deckCardNamesPull.end()) found = _deckCardNamesPull.begin();
    std::string name = std::move(*found);
    _deckCardNamesPull.erase(found);
    return name;
}

std::string FacePool::ExchangeForOtherValue(const std::string& name) {
    // The old name takes the found one's place, so the pool keeps its size.
    return std::exchange(*FindOrRefill(OtherThan(ValueOfName(name))), name);
}

FacePool::Names FacePool::DealPile(int count) {
    Names pile;
    for (int i = 0; i < count; ++i) pile.push_back(Take());
    // At most 99 reshuffles, since a pile with too many equal cards could never be separated.
    for (int pass = 1; pass < kMaxShufflePasses && std::ranges::adjacent_find(pile) != pile.end(); ++pass) {
        pile = Utility::ShuffleList(std::move(pile));
    }
    return pile;
}

std::string FacePool::TakeDouble() {
    if (_doubleCarddNamesPull.empty()) _doubleCarddNamesPull = FacesOf(kDoubleCardValues);
    return Utility::TakeRandomElement(_doubleCarddNamesPull);
}

}  // namespace lake
