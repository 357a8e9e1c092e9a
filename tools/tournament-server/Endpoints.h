#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace lake {

class Standings;

/// An HTTP status and the body to send with it.
struct EndpointReply {
    int status = 200;
    std::string body;
};

/// Answers one form posted to an endpoint such as "create_uid.php", at that Unix time.
EndpointReply AnswerEndpoint(Standings& standings, std::string_view endpoint,
                             const std::multimap<std::string, std::string>& form, int64_t now);

}  // namespace lake
