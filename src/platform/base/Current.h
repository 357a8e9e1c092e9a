#pragma once

namespace lake {

/// Makes the one living _instance of a platform system reachable from anywhere. The engine owns them all, so
/// shutting it down leaves no static behind.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static T& Get() { return static_cast<T&>(*_instance); }
    static bool Exists() { return _instance != nullptr; }

protected:
    Current() { _instance = this; }
    ~Current() { _instance = nullptr; }

private:
    static inline Current* _instance = nullptr;
};

}  // namespace lake
