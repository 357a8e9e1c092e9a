#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace lake {

namespace detail {

/// Outlives its object for as long as a handle still asks about it.
struct LifeToken {
    int holders = 1;
    bool alive = true;
};

void Release(LifeToken* token);
[[noreturn]] void FailOnEmptyRef();

}  // namespace detail

/// Anything that a `Ref` can point at and that can own tweens, delayed calls, listeners and requests.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] bool IsAlive() const { return _token->alive; }

protected:
    /// Empties every handle now, though the memory stays a little longer.
    void EndLife() { _token->alive = false; }

private:
    template <class>
    friend class Ref;

    detail::LifeToken* _token = new detail::LifeToken;
};

/// A checked handle that reads as empty once its object is destroyed. Whatever is kept past the current call is one
/// of these; within a call a plain pointer or reference is safe, since memory is freed only between frames.
/// `T` may be declared forward wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _token(object ? static_cast<const Object*>(object)->_token : nullptr) { Hold(); }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : _object(other._object), _token(other._token) { Hold(); }
    Ref(Ref&& other) noexcept
        : _object(std::exchange(other._object, nullptr)), _token(std::exchange(other._token, nullptr)) {}
    ~Ref() { detail::Release(_token); }

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        std::swap(_token, other._token);
        return *this;
    }

    [[nodiscard]] T* Get() const { return _token && _token->alive ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Going through an empty handle is a programming error and stops the program on the spot.
    T& operator*() const {
        T* object = Get();
        if (!object) detail::FailOnEmptyRef();
        return *object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    void Hold() {
        if (_token) ++_token->holders;
    }

    T* _object = nullptr;
    detail::LifeToken* _token = nullptr;
};

}  // namespace lake
