/*
 * Runs one line of text as a command on the game and answers in JSON. `RunCommand` splits off the
 * name, finds it in `kCommands` and calls the function there with the rest of the line. Each
 * function checks its arguments before it acts on the driver. An empty answer from it becomes a
 * failure that shows the usage, while a command that was understood but didn't succeed returns its
 * own error.
 */
#include "drive/Commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drive/AutoPlayer.h"
#include "drive/Driver.h"
#include "drive/GameState.h"
#include "drive/ScreenState.h"
#include "platform/base/Parse.h"

namespace lake {

namespace {

/// A command's arguments: as one text, and cut at the blanks.
struct Arguments {
    std::string text;
    // Views into the line given to `RunCommand`, so they must not be kept beyond the call.
    std::vector<std::string_view> words;

    [[nodiscard]] std::optional<double> Seconds() const {
        double seconds = 0;
        constexpr double kLongest = 1e10;
        // The bound also turns away infinity and NaN, for which the comparison is false. Negative
        // values pass: `Wait` refuses them itself, `Away` takes them.
        return Parse(text, seconds) && std::abs(seconds) < kLongest ? std::optional(seconds) : std::nullopt;
    }

    /// From the last two words.
    [[nodiscard]] std::optional<Vec2> Point() const {
        // Reading from the end serves both `tap 120 300` and `touch down 0 120 300`. The numbers
        // are pixels, and the result is in the world.
        Vec2 pixels{};
        if (words.size() < 2 || !Parse(words[words.size() - 2], pixels.x) || !Parse(words.back(), pixels.y)) {
            return std::nullopt;
        }
        return FromPixels(pixels);
    }
};

/// None when the arguments don't fit the command.
using Answer = std::optional<Json>;

Json Ok() {
    return Json::Object({{"ok", true}});
}

Json Failure(const std::string& error) {
    return Json::Object({{"ok", false}, {"error", error}});
}

template <class E, std::size_t N>
std::optional<E> Named(std::string_view name, const std::array<std::string_view, N>& names) {
    const auto* found = std::ranges::find(names, name);
    // The position in the list becomes the enum's value, so "move", at index 1, gives the
    // enumerator with value 1. The names must stand in the order of the enum.
    return found == names.end() ? std::nullopt : std::optional(static_cast<E>(found - names.begin()));
}

Answer Wait(Driver& driver, const Arguments& arguments) {
    const std::optional<double> seconds = arguments.Seconds();
    if (!seconds || *seconds < 0) return std::nullopt;
    driver.Wait(*seconds);
    return Ok();
}

Answer Away(Driver& driver, const Arguments& arguments) {
    const std::optional<double> seconds = arguments.Seconds();
    if (!seconds) return std::nullopt;
    driver.Away(*seconds);
    return Ok();
}

Answer Tap(Driver& driver, const Arguments& arguments) {
    if (arguments.words.empty()) return std::nullopt;
    // Exactly two numbers are a point. Anything else, such as two words that aren't numbers, is
    // taken whole as a path, blanks included.
    if (const auto point = arguments.Point(); point && arguments.words.size() == 2) {
        driver.Tap(*point);
        return Ok();
    }
    const std::string error = driver.TryTap(arguments.text);
    return error.empty() ? Ok() : Failure(error);
}

Answer Touch(Driver& driver, const Arguments& arguments) {
    static constexpr std::array<std::string_view, 3> kKinds{"down", "move", "up"};
    if (arguments.words.size() != 4) return std::nullopt;
    const auto kind = Named<InputEvent::Kind>(arguments.words[0], kKinds);
    const std::optional<Vec2> point = arguments.Point();
    int finger = 0;
    // A bad kind, point or finger is refused before the driver gets any part of the touch.
    if (!kind || !point || !Parse(arguments.words[1], finger)) return std::nullopt;
    driver.Touch(*kind, finger, *point);
    return Ok();
}

Answer Type(Driver& driver, const Arguments& arguments) {
    driver.Type(arguments.text);
    return Ok();
}

Answer PressKey(Driver& driver, const Arguments& arguments) {
    static constexpr std::array<std::string_view, 9> kKeys{"Escape", "Return", "Backspace", "Delete", "Left",
                                                           "Right",  "Home",   "End",       "Copy"};
    const auto key = Named<Key>(arguments.text, kKeys);
    if (!key) return std::nullopt;
    driver.PressKey(*key);
    return Ok();
}

Answer Focus(Driver& driver, const Arguments& arguments) {
    if (arguments.text != "on" && arguments.text != "off") return std::nullopt;
    driver.SetFocus(arguments.text == "on");
    return Ok();
}

Answer Get(Driver& driver, const Arguments& arguments) {
    if (arguments.text.empty()) return std::nullopt;
    const std::optional<std::string> value = driver.Get(arguments.text);
    // A key without a value is no failure: the answer is ok, with null as its value.
    return Ok().Set("value", value ? Json(*value) : Json());
}

Answer Shot(Driver& driver, const Arguments& arguments) {
    if (arguments.text.empty()) return std::nullopt;
    return driver.Shot(arguments.text) ? Ok() : Failure("can't write " + arguments.text);
}

Answer Auto(Driver& driver, const Arguments& arguments) {
    int level = 0;
    // A new player for each command will do, since its choices rest on the game's state and not on
    // earlier steps.
    AutoPlayer player(driver);
    // Without a level it makes a single step and tells whether that tapped. With one, the command
    // returns only when the level is reached or the player is stuck.
    if (arguments.text.empty()) return Ok().Set("tapped", player.Step());
    if (!Parse(arguments.text, level)) return std::nullopt;
    return player.PlayToLevel(level) ? Ok() : Failure("the player got stuck");
}

struct Command {
    std::string_view name;
    std::string_view usage;
    Answer (*run)(Driver&, const Arguments&);
};

// The size must match the number of entries. One too many would add a blank command, whose empty
// name an empty line would find and whose function is null.
constexpr std::array<Command, 12> kCommands{{
    {"wait", "wait SECONDS", Wait},
    {"away", "away SECONDS", Away},
    {"tap", "tap X Y, or tap PATH", Tap},
    {"touch", "touch down|move|up FINGER X Y", Touch},
    {"type", "type TEXT", Type},
    {"key", "key Escape|Return|Backspace|Delete|Left|Right|Home|End|Copy", PressKey},
    {"focus", "focus on|off", Focus},
    {"auto", "auto, or auto LEVEL", Auto},
    {"get", "get KEY", Get},
    {"shot", "shot FILE", Shot},
    {"state", "state", [](Driver&, const Arguments&) -> Answer { return GameState(); }},
    {"quit", "quit", [](Driver&, const Arguments&) -> Answer { return Ok(); }},
}};

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
    const std::string_view name = line.substr(0, line.find(' '));
    // Skips the blank after the name: `tap 120 300` leaves `120 300`. For a bare `quit`, 5 is past
    // the end, and the lesser value 4 gives an empty rest where `substr` would otherwise throw.
    const std::string_view rest = line.substr(std::min(name.size() + 1, line.size()));

    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) return Failure("no such command: " + std::string(name));
    const Answer answer = command->run(driver, {std::string(rest), SplitWords(rest)});
    // `quit` is merely acknowledged like the others; acting on it is left to the caller.
    return answer ? *answer : Failure("usage: " + std::string(command->usage));
}

}  // namespace lake
