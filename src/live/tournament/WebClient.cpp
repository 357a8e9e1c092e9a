#include "live/tournament/WebClient.h"

#include <fmt/format.h>

#include "core/Game.h"
#include "platform/Engine.h"
#include "platform/base/Parse.h"
#include "platform/services/Services.h"

namespace lake {
namespace {

constexpr std::string_view kPhpVersion = "v1";
constexpr double kSecondsPerAttempt = 10;
constexpr int kCacheBusters = 10'000'000;

/// The number keeps proxies from answering out of their caches. It must not be drawn from the generator that deals
/// the cards, since the network decides how many are needed.
std::string AddressOf(std::string_view endpoint) {
    const std::string& server = Main().GetBuildSettings().ServerUrl;
    return fmt::format("{}/{}/{}?{}", server, kPhpVersion, endpoint, Random::Cosmetic().Range(0, kCacheBusters));
}

}  // namespace

void WebClient::Request(std::string_view url, const FormFields& parameters,
                        const Callback<const std::string&>& onCompleted, const Callback<>& onError, int countAttempts) {
    const HttpRequest request{.url = AddressOf(url), .fields = parameters, .timeLimit = kSecondsPerAttempt};
    Engine::GetServices().http->Post(request, [=, endpoint = std::string(url)](const HttpReply& reply) {
        if (reply.Succeeded()) {
            onCompleted(reply.body);
        } else if (countAttempts > 1) {
            Request(endpoint, parameters, onCompleted, onError, countAttempts - 1);
        } else {
            onError();
        }
    });
}

std::string CountryInfo::GetCountry() {
    return ToLowerAscii(Engine::GetServices().device.country);
}

}  // namespace lake
