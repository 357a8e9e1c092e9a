#include <cstdio>
#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/desktop/SdlAudio.h"
#include "support/TempFolder.h"

namespace lake {
namespace {

/// Sets an environment variable for as long as it lives, and puts back what was there.
class EnvironmentSet {
public:
    EnvironmentSet(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentSet() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    EnvironmentSet(const EnvironmentSet&) = delete;
    EnvironmentSet& operator=(const EnvironmentSet&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(SdlAudioTest, TheLibrariesSpeakUnlessThereIsPlainlyNothingToPlayOn) {
    struct Case {
        AudioOpening opening;
        bool passedOn;
    };
    for (const auto& [opening, passedOn] : {
             Case{{.opened = true, .outputs = 2}, true},
             // Many drivers open a default output that they don't list.
             Case{{.opened = true, .outputs = 0}, true},
             Case{{.opened = false, .outputs = 0}, false},
             // There is one, and it failed: busy, or a format it refused.
             Case{{.opened = false, .outputs = 1}, true},
             Case{{.opened = false, .outputs = -1}, true},
         }) {
        SCOPED_TRACE(testing::Message() << opening.opened << " " << opening.outputs);
        EXPECT_EQ(PassesOnLibraryLines(opening), passedOn);
    }
}

TEST(SdlAudioTest, WhatIsWrittenToStandardErrorMeanwhileIsHeldWhicheverWayItIsWritten) {
    testing::internal::CaptureStderr();
    const std::string held = HoldStandardError([] {
        std::fputs("through the stream\n", stderr);
        constexpr std::string_view kDirect = "straight to the file\n";
        EXPECT_EQ(write(STDERR_FILENO, kDirect.data(), kDirect.size()), kDirect.size());
    });
    std::fputs("after\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n");
    EXPECT_EQ(held, "through the stream\nstraight to the file\n");
}

TEST(SdlAudioTest, AMachineWithoutSoundOutputHearsOnlyTheGamesOwnNotice) {
    // A sound library that knows of no output at all, on any machine: it complains at length when asked for one.
    const TempFolder folder;
    const std::string config = folder / "asound.conf";
    ASSERT_TRUE(WriteFile(config, ""));
    const EnvironmentSet driver("SDL_AUDIODRIVER", "alsa");
    const EnvironmentSet library("ALSA_CONFIG_PATH", config);

    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioDevice> device = OpenAudioDevice();
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(device);
    EXPECT_THAT(written, testing::HasSubstr("No sound output, so the game runs silent"));
    EXPECT_EQ(std::ranges::count(written, '\n'), 1) << written;
}

}  // namespace
}  // namespace lake
