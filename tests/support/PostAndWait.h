#pragma once

#include "platform/services/Http.h"

namespace lake {

/// One whole exchange, for tests that have no frames to run.
inline HttpReply PostAndWait(Http& http, const HttpRequest& request) {
    HttpReply result{.error = "no callback"};
    http.Post(request, [&result](const HttpReply& reply) { result = reply; });
    http.WaitForReplies(2 * request.timeLimit + 30);
    http.Poll();
    return result;
}

}  // namespace lake
