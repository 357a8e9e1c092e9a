/*
 * Reads the outgoing links from a data file, builds the support mail's link and passes addresses
 * to the platform's URL service. Load keeps nothing between calls, so each caller gets its own
 * copy.
 */
#include "meta/options/Links.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "core/settings/DataFile.h"
#include "platform/Engine.h"
#include "platform/services/Services.h"

namespace lake {

Links Links::Load() {
    const Json json = LoadDataFile("data/links.json");
    const Json& store = json[Main().GetBuildSettings().AmazonBuild ? "alternateStore" : "publicStore"];
    Links links{.SupportAddress = json["supportAddress"].AsString(),
                .PrivacyPolicy = json["privacyPolicy"].AsString(),
                .StorePage = store["game"].AsString(),
                .PromotedGames = {}};
    for (const Json& page : store["moreGames"].Items()) links.PromotedGames.push_back(page.AsString());
    return links;
}

std::string MyEscapeURL(std::string_view url) {
    std::string escaped;
    // Runs over text that is already escaped, so "a+b" turns into "a%20b".
    for (const char character : UrlEscape(url)) escaped += character == '+' ? "%20" : std::string(1, character);
    return escaped;
}

std::string SupportMailUrl(std::string_view address, std::string_view subject, std::string_view greeting,
                           const DeviceInfo& device) {
    const std::string body = fmt::format("{}\n\n\n\n________\n\nModel: {}\n\nOS: {}\n\n________", greeting,
                                         device.model, device.operatingSystem);
    // Subject and body are escaped because a line break or "&" in them would break the link's
    // query; the address goes in as it stands.
    return fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(subject), MyEscapeURL(body));
}

void OpenUrl(const std::string& url) {
    Engine::GetServices().urls->Open(url);
}

}  // namespace lake
