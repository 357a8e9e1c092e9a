#pragma once

#include <memory>

#include "platform/services/Http.h"

namespace lake {

/// HTTP and HTTPS, with certificates checked, on one thread that starts with the first request.
std::unique_ptr<Http> MakeCurlHttp();

/// Fails every request at the next poll.
std::unique_ptr<Http> MakeOfflineHttp();

}  // namespace lake
