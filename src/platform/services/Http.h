#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lake {

/// Names and values, sent in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    FormFields fields;
    /// For the whole exchange, in seconds of real time.
    double timeLimit = 10;
};

struct HttpReply {
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// Why none came.
    std::string error;

    bool Succeeded() const { return status >= 200 && status <= 299; }
};

/// Posts forms in the background. Destroying it abandons what is in flight, at once and without callbacks.
class Http {
public:
    using OnReply = std::function<void(const HttpReply&)>;

    virtual ~Http() = default;

    /// Returns at once. `onReply` runs once, from a later `Poll`.
    virtual void Post(const HttpRequest& request, OnReply onReply) = 0;

    virtual void Poll() = 0;

    /// Blocks until every request has its reply ready for `Poll`, or for that long. For a driver whose frames
    /// outrun real time; the game never waits.
    virtual void WaitForReplies(double maxSeconds) = 0;
};

/// Percent-encodes in the style of HTML forms, where a blank becomes "+".
std::string UrlEscape(std::string_view text);

/// "name=value&name=value", escaped.
std::string EncodeForm(const FormFields& fields);

}  // namespace lake
