#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace lake {
namespace {

TEST(LogTest, SourcesShowInColourOnATerminalAndPlainlyElsewhere) {
    const struct {
        const char* line;
        const char* plain;
        const char* coloured;
    } cases[] = {
        {"<color=green>[Server]:</color> register user 7.", "[Server]: register user 7.",
         "\x1b[32m[Server]:\x1b[39m register user 7."},
        {"<color=red>[ Deck ]: </color> no card", "[ Deck ]:  no card", "\x1b[31m[ Deck ]: \x1b[39m no card"},
        // Marks the log doesn't know, and a lone "<", are words of the line.
        {"<b>a</b> < b", "<b>a</b> < b", "<b>a</b> < b"},
        {"<color=red>unclosed", "unclosed", "\x1b[31munclosed\x1b[39m"},
        {"", "", ""},
    };
    for (const auto& [line, plain, coloured] : cases) {
        EXPECT_EQ(ShowLogMarks(line, false), plain) << line;
        EXPECT_EQ(ShowLogMarks(line, true), coloured) << line;
    }
}

TEST(LogTest, TheControlCharactersOfAMessageAreWrittenAsEscapesAndItsMarksStillColour) {
    // A reply that would retitle the terminal, ring it, recolour it and forge a line of its own, the last also on a
    // terminal that reads bytes, where a lone 0x9b begins a command.
    const std::string reply =
        "7\x1b]0;owned\x07\x1b[2J\r\n00:00:00.000 info: forged\tline\x7f\u009b31m, caf\u00e9 \x9b"
        "2J \xe2\x82";
    const std::string escaped = R"(7\x1b]0;owned\x07\x1b[2J\r\n00:00:00.000 info: forged\tline\x7f\u009b31m, caf)"
                                "\u00e9"
                                R"( \x9b2J \xe2\x82)";
    const std::string line = "<color=red>[ Tournament ]: </color> Wrong delta from server" + reply;
    EXPECT_EQ(ShowLogMarks(line, false), "[ Tournament ]:  Wrong delta from server" + escaped);
    EXPECT_EQ(ShowLogMarks(line, true), "\x1b[31m[ Tournament ]: \x1b[39m Wrong delta from server" + escaped);

    testing::internal::CaptureStderr();
    LogInfo(line);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_THAT(written, testing::EndsWith("[ Tournament ]:  Wrong delta from server" + escaped + "\n"));
    EXPECT_EQ(std::ranges::count(written, '\n'), 1);
    EXPECT_EQ(written.find_first_of("\x1b\x07\r\x9b"), std::string::npos);
}

}  // namespace
}  // namespace lake
