/*
 * Checks the services around the game through what they leave behind: reported analytics events,
 * remote configuration, scheduled notifications, the HUD's shift for a notch, and music and sound
 * effects. Tests drive them through a started game and its replaceable options, clock and content.
 * Settings that are read at start must be in place before Start or be followed by a Restart.
 */
#include "core/audio/MusicManager.h"
#include "core/audio/SoundManager.h"
#include "core/services/AnalyticsRealization.h"
#include "core/services/LocalNotificationsController.h"
#include "core/services/RemoteController.h"
#include "platform/Engine.h"
#include "platform/base/Files.h"
#include "platform/base/Parse.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "support/GameTest.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using ServicesTest = GameTest;

TEST_F(ServicesTest, TheAnalyticsStartWithTheirSettingsAndTheKeyIsNeverWrittenDown) {
    // Capturing has to begin before Start, because the lines of interest are written during
    // startup.
    testing::internal::CaptureStderr();
    Start(ProfileAtLevel(2));
    const std::string log = testing::internal::GetCapturedStderr();

    // Values are reported as JSON text, so a string keeps its quotes.
    EXPECT_THAT(Reported("start", "applicationId"), ElementsAre("\"3b7d0a6c-5e1f-4a92-b8c4-7f0e2d9a6c13\""));
    const std::string& key = Main().GetBuildSettings().AnalyticsSecretKey;
    EXPECT_THAT(key, SizeIs(32));
    // Finding a known startup line proves that the log was really captured; without it, the
    // absence of the key would prove nothing.
    EXPECT_THAT(log, HasSubstr("Save path"));
    EXPECT_THAT(log + Journal(), Not(HasSubstr(key)));
}

TEST_F(ServicesTest, TutorialStepsAreFramedAndALevelsEndCarriesWhatItUsedUp) {
    Start(ProfileAtLevel(2));
    for (const int step : {1, 2, 31, 32}) AnalyticsRealization::SetTutorialStep(step);
    // Step 1 is preceded by an extra -1, and step 32 goes out as -2, so these two values mark the
    // beginning and the end of the tutorial.
    EXPECT_THAT(Reported("tutorial", "step"), ElementsAre("-1", "1", "2", "31", "-2"));

    Main().AddSpendInLevelResourcesForStat("joker", 1);
    Main().AddSpendInLevelResourcesForStat("joker", 1);
    Main().AddSpendInLevelResourcesForStat("undo", 0);
    AnalyticsRealization::EndProgressionEvent(2, true);
    AnalyticsRealization::EndProgressionEvent(3, false);
    // Two single jokers add up to 2, and an amount of 0 leaves no entry. The first end event also
    // clears the tally, so the second reports an empty object.
    EXPECT_THAT(Reported("progression_end", "spent"), ElementsAre(R"({"joker":2})", "{}"));
}

TEST_F(ServicesTest, TheAlternateStoreEditionReportsNothing) {
    AddContent("data/build_settings.json", R"({"amazonBuild": true})");
    Start(ProfileAtLevel(2));
    // Spending coins and sending the property are actions that would normally report something; in
    // this edition even they must stay silent.
    Profile().DecCoinsCount(10, "undo", false);
    Profile().SendCustomProperty();
    for (const char* kind : {"start", "push_enabled", "purchase", "user_property"}) {
        EXPECT_THAT(Reported(kind, "time"), IsEmpty()) << kind;
    }
}

TEST_F(ServicesTest, TestDevicesComeFromTheRemoteConfiguration) {
    Start(ProfileAtLevel(2));
    WriteFile(Options.dataFolder + "/remote_config.json", R"({"test_users_ids": "ann_a1|bob_b_2|plain|cy_c3"})");
    Restart();
    // Entries are separated by bars, and the id is the part after the underscore. Only entries
    // with exactly one underscore count, so bob_b_2 and plain are dropped.
    EXPECT_THAT(Main().GetRemoteController().UserIdsForCheatMode(), ElementsAre("a1", "c3"));
}

TEST_F(ServicesTest, RemindersAreScheduledInTheBackgroundFromTheSecondLevelOn) {
    Start(ProfileAtLevel(2));
    const Notifications& notifications = *Game().GetServices().notifications;
    Profile().GetGeneratorCoinsInfo() = GeneratorCoinsInfo::GenerateInfo();
    const WallTime now = Game().GetServices().clock->Now();

    // Losing focus is what schedules the reminders, and regaining it cancels them, so a player who
    // is back in the game gets none.
    Game().SetFocus(false);
    ASSERT_THAT(notifications.Scheduled(), SizeIs(2));
    EXPECT_EQ(notifications.Scheduled()[0].fireTime, now + 23 * kWallHour);
    EXPECT_EQ(notifications.Scheduled()[1].fireTime, now + kWallHour);
    Game().SetFocus(true);
    EXPECT_THAT(notifications.Scheduled(), IsEmpty());

    Profile().CurrentLevelId = 1;
    Game().SetFocus(false);
    EXPECT_THAT(notifications.Scheduled(), IsEmpty());
}

// Hours from 23 to 9 are moved on to 11 o'clock: 23 + 12, 0 + 11 and 9 + 2 all arrive there. The
// limits 22 and 10 are still acceptable and stay as they are.
TEST(LocalNotificationsTest, NoReminderComesAtNight) {
    for (const auto& [hour, hoursLater] : {std::pair{22, 0}, {23, 12}, {0, 11}, {9, 2}, {10, 0}}) {
        EXPECT_EQ(LocalNotificationsController::GetComfortableTime(0, hour), hoursLater * kWallHour) << hour;
    }
}

TEST_F(ServicesTest, TheHudClearsANotchByAtMostFifty) {
    Start(ProfileAtLevel(2));
    for (const auto& [deeper, shift] : {std::pair{0.f, 0.f}, {60.f, 30.f}, {100.f, 50.f}}) {
        // The cuts add up over the passes, so the notch is 0, 60 and then 160 deep. The HUD moves
        // by half of that, 0 and 30, and the 80 of the last pass is held at 50.
        World::Get().SafeArea.max.y -= deeper;
        Game().RunFrame();
        EXPECT_EQ(Main().SafeAreaHudShift(), shift);
    }
}

using AudioTest = GameTest;

TEST_F(AudioTest, TheSecondThemeOpensAndNoThemeFollowsItself) {
    Start(ProfileAtLevel(2));
    Wait(1);
    EXPECT_EQ(MusicPlayer().PlayedMusicFileName(), "music/theme_2");
    // Eight changes in a row are watched, since a single one could differ from its predecessor by
    // chance.
    for (int theme = 0; theme < 8; ++theme) {
        const std::string playing = MusicPlayer().PlayedMusicFileName();
        const float length = LengthOf(*LoadAudioClip(playing));
        // One long frame stops five seconds before the clip's length is used up, and the next one,
        // of 5.1 seconds, carries it past the end.
        Engine::Get().RunFrame(length - 5);
        EXPECT_EQ(MusicPlayer().PlayedMusicFileName(), playing);
        Engine::Get().RunFrame(5.1f);
        EXPECT_NE(MusicPlayer().PlayedMusicFileName(), playing);
    }
}

TEST_F(AudioTest, MusicSwitchedOffBeforeItsFirstThemeStaysOff) {
    UserSaveData quiet = ProfileAtLevel(2);
    quiet.music = false;
    Start(quiet);
    Profile().EnableMusic(true);
    // Switching on has already asked for a first theme that has not begun to play; switching off
    // must cancel that request too, or music would start during the wait.
    Profile().EnableMusic(false);
    Wait(2);
    EXPECT_FALSE(MusicPlayer().IsPlaying());
    Profile().EnableMusic(true);
    Wait(1.1);
    EXPECT_TRUE(MusicPlayer().IsPlaying());
}

TEST_F(AudioTest, EffectsObeyTheSwitchAndShareAFixedPool) {
    Start(ProfileAtLevel(2));
    const std::vector<AudioSource*> pool = Main().GetSoundManager().GetNode().GetAllInChildren<AudioSource>();
    const auto playing = [&] { return std::ranges::count_if(pool, &AudioSource::IsPlaying); };
    // Effects from the start of the game have to fade out first, so that the counts below begin at
    // zero.
    ASSERT_TRUE(WaitUntil([&] { return playing() == 0; }));

    Profile().EnableSound(false);
    PlaySound("coins");
    EXPECT_EQ(playing(), 0);

    Profile().EnableSound(true);
    // The delayed effect takes a source at once but sounds only 0.1 seconds later. The fifty
    // others therefore fill all sources but that one, and after the wait the whole pool is
    // playing.
    PlaySound("coins", 0.1f);
    for (int effect = 0; effect < 50; ++effect) PlaySound("win_dialog");
    EXPECT_EQ(playing(), std::ssize(pool) - 1);
    Wait(0.15);
    EXPECT_EQ(playing(), std::ssize(pool));
}

}  // namespace

}  // namespace lake
