/*
 * Checks the desktop services as a whole, over a temporary folder that outlasts them. Restart
 * drops the services and makes new ones on the same folder, so whatever survives it must have come
 * from disk. The tests cover the device id, remote configuration, the event journal, text files
 * and timed notifications.
 */
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/services/DesktopNotifications.h"
#include "platform/desktop/services/EventJournal.h"
#include "support/TempFolder.h"

namespace lake {
namespace {

class DesktopServicesTest : public testing::Test {
protected:
    DesktopServicesTest() { Restart(); }

    void Restart() {
        // Assignment alone would make the new services while the old ones still held the folder.
        services.reset();
        services = MakeDesktopServices({.dataFolder = temp.Path(), .manualClock = true, .quiet = true}).services;
    }

    std::optional<ConfigOrigin> FetchConfig() {
        // Stays empty if no answer comes within the one Poll below.
        std::optional<ConfigOrigin> heard;
        services->remoteConfig->Fetch([&](ConfigOrigin origin) { heard = origin; });
        services->Poll();
        return heard;
    }

    TempFolder temp;
    std::unique_ptr<Services> services;
};

TEST_F(DesktopServicesTest, TheDeviceIdIsMadeOncePerFolder) {
    const std::string id = services->device.id;
    Restart();
    EXPECT_EQ(services->device.id, id);
    EXPECT_NE(MakeDesktopServices({.dataFolder = temp / "other"}).services->device.id, id);
}

TEST_F(DesktopServicesTest, TheLastGoodConfigurationOutlivesARestartAndABrokenFile) {
    EXPECT_EQ(FetchConfig(), ConfigOrigin::Default);
    WriteFile(temp / "remote_config.json", R"({"test_users_ids": "ann_1"})");
    EXPECT_EQ(FetchConfig(), ConfigOrigin::Remote);

    // The text breaks off in the middle, so it can't be parsed. The values fetched before must be
    // there after the restart even before a new fetch, and the fetch must not wipe them.
    WriteFile(temp / "remote_config.json", R"({"test_users_ids": )");
    Restart();
    EXPECT_EQ(services->remoteConfig->Values()["test_users_ids"].AsString(), "ann_1");
    EXPECT_EQ(FetchConfig(), ConfigOrigin::Cached);
    EXPECT_TRUE(services->remoteConfig->Values().Has("test_users_ids"));
}

TEST_F(DesktopServicesTest, TheJournalStaysSmallAndNeverHoldsTheSecretKey) {
    services->analytics->Start("application", "secret");
    const std::string line = *ReadFile(temp / "events.jsonl");
    // The whole file is parsed as one value, so it must hold just this event, already written
    // without any Poll.
    EXPECT_EQ(ParseJson(line).root["event"].AsString(), "start");
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("secret")));

    for (int run = 0; run < 10; ++run) {
        // Ten events of a quarter of the limit come to two and a half times the limit. The size
        // must therefore be kept down across restarts, with earlier events moved to the second
        // file.
        services->analytics->SetUserProperty("long", std::string(EventJournal::kMaxFileSize / 4, 'x'));
        EXPECT_LE(ReadFile(temp / "events.jsonl")->size(), EventJournal::kMaxFileSize);
        Restart();
    }
    EXPECT_TRUE(ReadFile(temp / "events.old.jsonl"));
}

TEST_F(DesktopServicesTest, ATextFileIsReplacedWholeAndStaysInTheFolder) {
    // Longer than what follows, so a file overwritten in place would show the rest of it.
    services->dataFolder->WriteLines("result.txt", {"a much longer first text"});
    // The path leads out of the folder, but only its last part is used.
    EXPECT_TRUE(services->dataFolder->WriteLines("../result.txt", {"one", "two"}));
    EXPECT_EQ(ReadFile(temp / "result.txt"), "one\ntwo\n");
}

TEST_F(DesktopServicesTest, ANotificationShowsWhenDueWithoutAnyFrame) {
    std::promise<std::string> shown;
    // The callback sets a promise, which works only once, so a second notification shown would be
    // an error.
    DesktopNotifications notifications(*services->clock,
                                       [&](const Notification& due, int) { shown.set_value(due.text); });
    const WallTime now = services->clock->Now();
    notifications.Schedule({.text = "cancelled", .fireTime = now + kWallHour});
    notifications.CancelAll();
    // The latest time there is: working out the wait for it must not overflow into a time already
    // past. It also comes before the nearer one, which must not be kept waiting behind it.
    notifications.Schedule({.text = "far off", .fireTime = INT64_MAX});
    notifications.Schedule({.text = "soon", .fireTime = now + 20});

    // Blocks without polling anything, so the notification must be shown from another thread.
    EXPECT_EQ(shown.get_future().get(), "soon");
    EXPECT_THAT(notifications.Scheduled(), testing::ElementsAre(testing::Field(&Notification::text, "far off")));
}

}  // namespace
}  // namespace lake
