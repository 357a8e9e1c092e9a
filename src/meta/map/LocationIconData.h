#pragma once

#include <string>
#include <vector>

namespace lake {

/// One row of the map.
struct LocationIconInfo {
    /// As in "location_3".
    std::string Name;
    int Id = 0;
    /// Of the location's name.
    int HeaderTextId = -1;
    /// The picture's template, and with "_2" behind it the finished picture's. Empty for the places still to come.
    std::string IconLocationPath;

    [[nodiscard]] bool IsValidate() const { return Id > 0 && HeaderTextId > 0 && !IconLocationPath.empty(); }
    bool operator==(const LocationIconInfo&) const = default;
};

/// The rows of the map, from the bottom up.
class LocationIconData {
public:
    std::vector<LocationIconInfo> Infos;

    /// Appends the entries of content/data/location_icons.json that aren't listed yet.
    void Init();

    // --- Authoring ---

    void AddLocation(LocationIconInfo iconInfo);
    void RemoveLocation(const LocationIconInfo& iconInfo);
    /// By the number in the entries' names; those without one go last.
    void Sort();
};

}  // namespace lake
