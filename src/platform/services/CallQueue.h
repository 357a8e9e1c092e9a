#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace lake {

/// Calls held back until a service's next `Poll`.
class CallQueue {
public:
    void Add(std::function<void()> call) { _calls.push_back(std::move(call)); }

    /// What these calls add waits for the next run, so a retry from a callback cannot spin within one frame.
    void Run() {
        for (const auto& call : std::exchange(_calls, {})) call();
    }

private:
    std::vector<std::function<void()>> _calls;
};

}  // namespace lake
