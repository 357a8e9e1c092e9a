/*
 * Checks the options page, the links it opens and the rating dialog. Links go to a recorder
 * instead of a browser, so a test can compare the addresses in the order they were opened, and
 * settings are read back from the saved profile rather than the live one.
 */
#include "meta/options/Links.h"
#include "platform/desktop/services/DesktopDevice.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "support/GameTest.h"

namespace lake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(SupportMailTest, WritesBlanksAsPercentTwentyAndEscapesTheRest) {
    // A blank must become %20, because mail programs show a plus sign in a mailto link as it
    // stands. A real plus is escaped as %2B and a line break as %0A.
    EXPECT_EQ(SupportMailUrl("a@example.org", "C++ & me", "Hi", {.model = "Box 1", .operatingSystem = "Linux"}),
              "mailto:a@example.org?subject=C%2B%2B%20%26%20me&body=Hi%0A%0A%0A%0A________%0A%0AModel%3A%20Box%201"
              "%0A%0AOS%3A%20Linux%0A%0A________");
}

struct UrlRecorder final : UrlOpener {
    // Keeps a reference, so the list must live as long as links can be opened.
    explicit UrlRecorder(std::vector<std::string>& list) : opened(list) {}
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string>& opened;
};

class OptionsTest : public GameTest {
protected:
    void StartRecording(const UserSaveData& profile) {
        Start(profile);
        // Start sets up the game with its own services, so the recorder goes in afterwards and
        // again after every start. Opened is not cleared, so addresses add up over several starts.
        Game().GetServices().urls = std::make_unique<UrlRecorder>(Opened);
    }

    std::vector<std::string> Opened;
};

TEST_F(OptionsTest, SwitchesAreSavedAndLinksOpen) {
    StartRecording(ProfileAtLevel(15));
    Tap("TabOptions");
    Tap("MusicToggle");
    Tap("VibrationToggle");
    Wait(0.1);
    EXPECT_THAT((std::array{SavedProfile().music, SavedProfile().sound, SavedProfile().vibration}),
                ElementsAre(false, true, false));
    EXPECT_FALSE(CanTap("CheatDialogButton"));

    for (const char* button : {"SupportButton", "SocialLoginButton", "PrivacyPolicyButton", "MoreGamesDialogButton",
                               "GameButton3", "ClodeButton"}) {
        Tap(button);
    }
    const Links links = Links::Load();
    // Six buttons leave three addresses: the login and the two that open and close the games
    // dialog add none. GameButton3 counts from one, hence index 2.
    EXPECT_THAT(Opened, ElementsAre(StartsWith("mailto:"), links.PrivacyPolicy, links.PromotedGames.at(2)));
    EXPECT_TRUE(WaitForNoDialog());
}

TEST_F(OptionsTest, TheDeviceIdCanBeCopiedButNotChanged) {
    Start(ProfileAtLevel(15));
    Tap("TabOptions");
    Wait(1);
    Game().Tap(World::Get().Root().FindDescendant("DeviceIdLabel")->Position());
    Game().Type("x");
    Game().PressKey(Key::Copy);
    const std::string id = Game().GetServices().device.id;
    EXPECT_EQ(dynamic_cast<QuietClipboard&>(*Game().GetServices().clipboard).Copied, id);
    EXPECT_EQ(TextOf("DeviceIdLabel/Label"), id);
}

TEST_F(OptionsTest, OnlyFourOrFiveStarsLeadToTheStorePageAndClosingIsNoRating) {
    UserSaveData profile = ProfileAtLevel(10);
    std::erase_if(profile.flags, [](const Flags& flag) { return flag.flagName == "was_rate_game"; });
    // Each answer starts from the same unrated profile, so the flag it returns comes from this one
    // button.
    const auto answer = [&](std::string_view button) {
        StartRecording(profile);
        Tap(button);
        EXPECT_TRUE(WaitForNoDialog());
        return Profile().IsHaveFlag("was_rate_game");
    };

    EXPECT_FALSE(answer("CloseButton"));
    EXPECT_TRUE(answer("StarButton3"));
    EXPECT_THAT(Opened, IsEmpty());
    EXPECT_TRUE(answer("StarButton4"));
    EXPECT_THAT(Opened, ElementsAre(Links::Load().StorePage));
}

}  // namespace
}  // namespace lake
