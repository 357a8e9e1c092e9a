#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/base/Object.h"

namespace lake {

/// A function with an owner: calling it does nothing when it is empty or its owner is gone.
/// Written `{*this, [this] { ... }}`, or `{}` for none.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(const Object& owner, Function function) : _owner(owner), _function(std::move(function)) {}

    explicit operator bool() const { return _owner && _function; }
    [[nodiscard]] bool IsOwnedBy(const Object& owner) const { return _owner == &owner; }

    void operator()(Args... args) const {
        // Runs a copy, because the function may replace or destroy the callback that holds it.
        if (*this) Function{_function}(args...);
    }

private:
    Ref<const Object> _owner;
    Function _function;
};

/// A list of listeners, which may add to it and take from it while they are being called.
template <class... Args>
class Signal {
public:
    void Add(const Object& owner, typename Callback<Args...>::Function function) { Add({owner, std::move(function)}); }
    void Add(Callback<Args...> listener) {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.listener; });
        _entries.push_back({_nextId++, std::move(listener)});
    }

    /// Takes out every listener of that owner.
    void Remove(const Object& owner) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.listener.IsOwnedBy(owner); });
    }
    void Clear() { _entries.clear(); }
    [[nodiscard]] bool IsEmpty() const {
        return std::ranges::none_of(_entries, [](const Entry& entry) { return static_cast<bool>(entry.listener); });
    }

    /// Calls the present listeners in order. One added meanwhile waits for the next time; one removed is skipped.
    void Emit(Args... args) const {
        const int end = _nextId;
        for (int id = 0; id < end;) {
            const auto next = std::ranges::lower_bound(_entries, id, {}, &Entry::id);
            if (next == _entries.end() || next->id >= end) return;
            id = next->id + 1;
            next->listener(args...);
        }
    }

    /// Calls each listener once, those added meanwhile too, and leaves the list empty.
    void Drain(Args... args) {
        while (!_entries.empty()) {
            const Callback<Args...> listener = std::move(_entries.front().listener);
            _entries.erase(_entries.begin());
            listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Callback<Args...> listener;
    };

    std::vector<Entry> _entries;
    int _nextId = 0;
};

}  // namespace lake
