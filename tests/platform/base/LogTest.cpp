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

}  // namespace
}  // namespace lake
