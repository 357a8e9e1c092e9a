#pragma once

namespace lake {

/// Makes the one living instance of a platform system reachable from anywhere. The engine owns them all, so
/// shutting it down leaves no static behind.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& Get() { return static_cast<T&>(*instance); }
    static bool Exists() { return instance != nullptr; }

protected:
    Current() { instance = this; }
    ~Current() { instance = nullptr; }

private:
    static inline Current* instance = nullptr;
};

}  // namespace lake
