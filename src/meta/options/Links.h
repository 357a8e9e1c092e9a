#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lake {

struct DeviceInfo;

/// Where the game sends the player: content/data/links.json.
struct Links {
    /// The store pages are those of this edition's store.
    static Links Load();

    std::string SupportAddress;
    std::string PrivacyPolicy;
    std::string StorePage;
    /// The store pages of the promoted games.
    std::vector<std::string> PromotedGames;
};

/// Escapes for a mail link, in which a blank is "%20" and never "+".
std::string MyEscapeURL(std::string_view url);
/// The link of a mail to support, with room to write in above a description of the device.
std::string SupportMailUrl(std::string_view address, std::string_view subject, std::string_view greeting,
                           const DeviceInfo& device);

void OpenUrl(const std::string& url);

}  // namespace lake
