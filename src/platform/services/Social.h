#pragma once

#include <functional>

namespace lake {

/// The social network, which only hears that the game was opened.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    /// `onInitialized` runs from a later `Poll`.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ReportActivation() = 0;

    virtual void Poll() = 0;
};

}  // namespace lake
