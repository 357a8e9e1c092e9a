/*
 * Keeps the list of map locations, read from a data file and sorted by the number in each name.
 */
#include "meta/map/LocationIconData.h"

#include <algorithm>
#include <limits>

#include "core/settings/DataFile.h"
#include "core/util/Utility.h"

namespace lake {

void LocationIconData::Init() {
    const Json locations = LoadDataFile("data/location_icons.json");
    for (const Json& json : locations.Items()) {
        const std::string name = json["name"].AsString();
        // The first entry with a name wins, and a repeated Init adds nothing twice. AddLocation
        // itself makes no such check.
        if (std::ranges::count(Infos, name, &LocationIconInfo::Name) > 0) continue;
        AddLocation({.Name = name,
                     .Id = json["id"].AsInt(),
                     .HeaderTextId = json["headerTextId"].AsInt(-1),
                     .IconLocationPath = json["iconLocationPath"].AsString()});
    }
}

void LocationIconData::AddLocation(LocationIconInfo iconInfo) {
    Infos.push_back(std::move(iconInfo));
}

void LocationIconData::RemoveLocation(const LocationIconInfo& iconInfo) {
    // Compares the whole record, not just the name.
    const auto found = std::ranges::find(Infos, iconInfo);
    if (Utility::myassert(found != Infos.end(), this)) Infos.erase(found);
}

void LocationIconData::Sort() {
    std::ranges::stable_sort(Infos, {}, [](const LocationIconInfo& info) {
        // Ordered as numbers, 2 comes before 10. Names without a number go last and keep their
        // order.
        return NumberInName(info.Name).value_or(std::numeric_limits<int>::max());
    });
}

}  // namespace lake
