/*
 * Answers tournament requests over HTTP from standings kept in an SQLite file in the data folder.
 * The constructor prepares the clock, the folder and the state, binds the port, then hands the
 * accept loop to a background thread. A matching POST goes through State::Answer, one at a time
 * under a mutex, and the destructor ends the loop and waits for it.
 */
#include "tournament-server/TournamentServer.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/base/Log.h"
#include "tournament-server/Endpoints.h"
#include "tournament-server/Standings.h"

namespace lake {
namespace {

constexpr size_t kMaxRequestSize = 8192;
constexpr int kInternalError = 500;

int64_t UnixSeconds() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

/// The library's own choice would let a second server share the port and take half of the requests.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

struct TournamentServer::State {
    explicit State(TournamentServerOptions given)
        : options(std::move(given)),
          standings(options.dataFolder + "/tournaments.sqlite", options.length, options.rivals) {}

    // The HTTP library calls this from several threads, so the lock covers both the standings and
    // the clock. A DatabaseError costs only the current request, which gets a 500.
    EndpointReply Answer(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        try {
            return AnswerEndpoint(standings, request.matches[1].str(), request.params, options.clock());
        } catch (const DatabaseError& error) {
            LogError(fmt::format("The tournament database failed: {}", error.what()));
            return {.status = kInternalError};
        }
    }

    // The order matters: `standings` is built from `options`, and `listening`, declared last, is
    // destroyed first, waiting for its thread while `http` still exists.
    TournamentServerOptions options;
    std::mutex mutex;
    Standings standings;
    httplib::Server http;
    std::future<bool> listening;
};

TournamentServer::TournamentServer(TournamentServerOptions options) {
    if (!options.clock) options.clock = UnixSeconds;
    // The database path lies in this folder, so it comes before the state.
    std::filesystem::create_directories(options.dataFolder);
    _state = std::make_unique<State>(std::move(options));

    httplib::Server& http = _state->http;
    http.set_socket_options(ReuseAddressOnly);
    http.set_payload_max_length(kMaxRequestSize);
    // An idle connection would hold one of the few threads, and delay the exit.
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    http.Post("/v1/([a-z_.]{1,64})", [this](const httplib::Request& request, httplib::Response& response) {
        const EndpointReply reply = _state->Answer(request);
        response.status = reply.status;
        response.set_content(reply.body, "text/plain; charset=utf-8");
    });

    const std::string& host = _state->options.host;
    int& port = _state->options.port;
    // For port 0 the chosen port is written back through the reference, so Port() and Url() report
    // the real one. A failure stores -1, which the message shows as 0.
    const bool bound = port == 0 ? (port = http.bind_to_any_port(host)) > 0 : http.bind_to_port(host, port);
    if (!bound) throw std::runtime_error(fmt::format("cannot listen on {}, port {}", host, std::max(port, 0)));
    _state->listening = std::async(std::launch::async, [&http] { return http.listen_after_bind(); });
}

TournamentServer::~TournamentServer() {
    // A stop that came before the listening has begun would be lost.
    while (!_state->http.is_running()) {
        // Once listening has ended by itself, is_running() stays false and the loop would never
        // finish.
        if (_state->listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) return;
    }
    _state->http.stop();
    _state->listening.wait();
}

int TournamentServer::Port() const {
    return _state->options.port;
}

std::string TournamentServer::Url() const {
    const std::string& host = _state->options.host;
    // Brackets keep the colons of an IPv6 host apart from the port's: ::1 with 8470 becomes
    // [::1]:8470.
    return fmt::format("http://{}:{}", host.find(':') == std::string::npos ? host : "[" + host + "]", Port());
}

}  // namespace lake
