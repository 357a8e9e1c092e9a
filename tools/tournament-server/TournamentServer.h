#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lake {

/// As many house players as a sound tournament of a small server holds.
inline constexpr int kHouseRivals = 15;

/// Where the server keeps its data, where it listens, and how its tournaments run.
struct TournamentServerOptions {
    std::string dataFolder;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// Of one tournament, in seconds.
    int length = 24 * 60 * 60;
    /// House players in every tournament, up to `kHouseRivals`.
    int rivals = 0;
    /// Unix seconds, asked on the server's threads. Empty for the system's clock.
    std::function<int64_t()> clock;
};

/// A small stand-in for the tournament service. It serves on threads of its own for as long as it lives.
class TournamentServer {
public:
    /// Throws a `std::runtime_error` if the folder cannot be written or the port is taken.
    explicit TournamentServer(TournamentServerOptions options);
    ~TournamentServer();

    int Port() const;
    /// What to give the game as its server address, such as "http://127.0.0.1:8470".
    std::string Url() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace lake
