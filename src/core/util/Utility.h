#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/render/Sorting.h"
#include "platform/render/atlas/Sprite.h"
#include "platform/tween/Tween.h"

namespace lake {

class Animator;
class Button;
class Node;
class Text;

/// The helpers that the whole game shares.
namespace Utility {

// --- Assertions and log lines ---

/// Who is speaking: `this` of any class, or null.
struct Source {
    Source(std::nullptr_t) {}
    template <class T>
    Source(const T* object) : type(object ? &typeid(*object) : nullptr) {}

    const std::type_info* type = nullptr;
};

/// Logs and reports a failed condition and answers it; the caller goes on with a harmless default.
bool myassert(bool condition, Source objFrom = nullptr, std::string_view msg = {});
void LogMessage(Source objFrom, std::string_view msg);
/// Logs the milliseconds since `befor`, for profiling.
void GetElapsedTime(std::chrono::steady_clock::time_point befor, std::string_view label);

// --- Texts ---

/// 12345 reads "12.345".
std::string GetCountStringDividedByDot(int count);
/// "01:05", or "1:00:00" from an hour on.
std::string GetTimeStr(int timeSec);
/// The whole days, else the whole hours, else `GetTimeStr`.
std::string GetTimeShortEntry(int timeSec);
/// At most `lenghtValue` units, largest first: "01 h 02 m", or "1h 2m" with `shortValue`.
std::string GetTime(int timeSec, int lenghtValue, bool shortValue);
/// Only the letters and digits, of any script.
std::string ReturnNoSpecialCharacters(std::string_view value);
/// The pieces between separators, the empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitLines(std::string_view text);
/// Breaks Japanese into about `needSpaces` lines, or into lines of `minMaxSymbolsCount` characters when that is
/// above 0, only where its rules allow a break.
std::string AddSpacesForJapanesLangStr(std::string_view inStr, int needSpaces, int minMaxSymbolsCount);

std::string StringFormatList(std::string_view target, std::span<const std::string> parts);

/// A part of a `StringFormat` as text: numbers in their shortest form, "true" and "false".
std::string FormatPart(std::string_view part);
std::string FormatPart(char part);
std::string FormatPart(bool part);
std::string FormatPart(long long part);
std::string FormatPart(unsigned long long part);
std::string FormatPart(float part);
std::string FormatPart(double part);

/// Fills "{0}", "{1}", ... in. A broken format asserts and comes back as it is.
template <class... Parts>
std::string StringFormat(std::string_view target, const Parts&... parts) {
    const auto asText = []<class Part>(const Part& part) {
        if constexpr (std::is_convertible_v<const Part&, std::string_view>) {
            return FormatPart(std::string_view(part));
        } else if constexpr (std::is_integral_v<Part> && !std::is_same_v<Part, bool> && !std::is_same_v<Part, char>) {
            using Wide = std::conditional_t<std::is_signed_v<Part>, long long, unsigned long long>;
            return FormatPart(static_cast<Wide>(part));
        } else {
            return FormatPart(part);
        }
    };
    return StringFormatList(target, std::vector<std::string>{asText(parts)...});
}

/// A number as level files, the server and the developer panel write it: blanks round it, a sign before or after,
/// "," between thousands and "." before the decimals. None for anything else.
std::optional<double> ParseNumber(std::string_view text);
/// The same for a whole number that fits an int.
std::optional<int> ParseInt(std::string_view text);

// --- Numbers and geometry ---

/// The upper limit wins when the limits cross.
constexpr float Clamp(float value, float downLimit, float upLimit) {
    return value > upLimit ? upLimit : std::max(value, downLimit);
}
constexpr float ClampUp(float value, float upLimit) {
    return std::min(value, upLimit);
}
constexpr float ClampDown(float value, float downLimit) {
    return std::max(value, downLimit);
}
/// Stops at the ends of the range of an int.
int SaturatingAdd(int value, long long delta);
/// `frameDelta` further toward `to`, and never past it.
Vec2 MoveVector(Vec2 from, Vec2 to, float frameDelta);
/// The same number added to each component.
inline Vec2 AddDelta(Vec2 target, float delat) {
    return target + delat;
}
/// The path of every flying coin, star, key and card. It bows to the left of the flight for a positive angle.
BezierPath BuildFlyCurve(Vec2 startPoint, Vec2 endPoint, float curveAngle, float curveProcentsFromLength = 0.3f,
                         float centerPointDivider = 2);

// --- Scene objects ---

/// Whether the pointer is strictly inside a box of the node's size and local scale, centred on its position.
[[nodiscard]] bool CheckClickMouseOnObject(const Node& obj);
/// The angle in the world.
void SetEulerAnglesZ(Node& target, float z);
/// Keeps r, g and b.
void SetColorA(Text& target, float a);
/// The button's face no longer changes when it is pressed or switched off.
void DisableOverDownColors(Button& target);
/// Asserts and gives 0 without such a clip.
float GetAnimLength(const Animator* anim, std::string_view animName);
/// From the PNG or JPEG at a path under content/. Asserts and gives null when there is none.
SpriteRef LoadSpriteFromBytes(std::string_view path, bool haveAlpha);

/// Moves every canvas on the node and under it, and every particle system that sorts on its own, to the layer.
void SetObjectSortingLayer(Node& obj, SortingLayer layer);
/// Sorts every particle system on the node and under it on its own; an order of -1 keeps the one it has.
void ChangeLayerAndSortingOrderFoParticle(Node& obj, SortingLayer layer, int sortingOrder = -1);
void PlayAllParticleSystems(Node& obj);
/// With `setLifeTime` above 0 no particle lasts longer than that; `simulateOnLifeTime` skips past their end.
void StopAllParticleSystems(Node& obj, float setLifeTime = 0, bool simulateOnLifeTime = false);

// --- Motions ---

/// Counts the plain integer that the node's text shows to `valueTo`, calling back on each new value.
Tween ChangeDigitsTextVal(Node& obj, float valueTo, float time, Callback<> onNewValue = {}, float delay = 0);
/// Turns the world angle through every value between the two, however far apart.
Tween RotationZ(Node& target, float from, float to, float time);
/// One pulse: grows by `delta` in `time` seconds, and comes back in as many.
void StartScaleAnimation(Node& target, float delta, float time, Callback<> onDownCompleted = {},
                         Callback<> onUpCompleted = {});
/// Grows the node from nothing to its full size in `time` seconds, overshooting a little before it settles.
Tween PopIn(Node& target, float time);
/// Lifts the node above every dialog and flies it to a world point in a second. It stays where it lands.
void StartCurveMove(Node& target, Vec2 endPosition, float curveAngle, float delay, Callback<> onCompleted = {});

// --- Lists. Every draw of the game's rules comes from `Random::Shared()`. ---

/// The list must not be empty.
template <class T>
const T& GetRandomElement(const std::vector<T>& list) {
    return list.at(static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(list.size()))));
}

/// Removes a random element and gives it. The list must not be empty.
template <class T>
T TakeRandomElement(std::vector<T>& list, Random& random = Random::Shared()) {
    const int index = random.Range(0, static_cast<int>(list.size()));
    T taken = std::move(list.at(static_cast<std::size_t>(index)));
    list.erase(list.begin() + index);
    return taken;
}

template <class T>
[[nodiscard]] std::vector<T> ShuffleList(std::vector<T> inputList) {
    std::vector<T> shuffled;
    shuffled.reserve(inputList.size());
    while (!inputList.empty()) shuffled.push_back(TakeRandomElement(inputList));
    return shuffled;
}

template <class T, class Value>
[[nodiscard]] bool Contains(const std::vector<T>& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// A new list of the same elements, in the same order.
template <class T>
[[nodiscard]] std::vector<T> Clone(const std::vector<T>& target) {
    return target;
}

/// Appends those of `value` that `target` doesn't hold yet.
template <class T>
void AddUniqueElements(std::vector<T>& target, const std::vector<T>& value) {
    for (const T& element : value) {
        if (!Contains(target, element)) target.push_back(element);
    }
}

}  // namespace Utility

}  // namespace lake
