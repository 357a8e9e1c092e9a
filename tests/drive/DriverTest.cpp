/*
 * Sends text commands to a running game and checks the JSON answers, and also the pictures that it
 * draws. Run needs a game started beforehand. The answers are meant to be used again, so a point
 * from "state" goes straight into "tap".
 */
#include "drive/Commands.h"
#include "platform/base/Files.h"
#include "platform/render/atlas/Sprite.h"
#include "support/GameTest.h"

namespace lake {
namespace {

class DriverTest : public GameTest {
protected:
    Json Run(std::string_view line) const { return RunCommand(Game(), line); }
};

TEST_F(DriverTest, ABadCommandGetsAnErrorAndTheRunGoesOn) {
    Start(ProfileAtLevel(5));
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "away 1e300", "tap", "tap NoSuchButton",
                             "touch down 0 1", "touch hover 0 1 1", "key F13", "focus", "shot /no/such/folder/a.png"}) {
        const Json answer = Run(line);
        // The default of true makes an answer without "ok" fail too.
        EXPECT_FALSE(answer["ok"].AsBool(true)) << line;
        EXPECT_NE(answer["error"].AsString(), "") << line;
    }
    EXPECT_TRUE(Run("get no_such_key")["value"].IsNull());
    // After all the bad lines the game still answers, and with the right level.
    EXPECT_EQ(Run("state")["level"].AsInt(), 5);
}

TEST_F(DriverTest, StateListsOnlyReachableButtonsAtPointsThatTapThem) {
    Start(ProfileAtLevel(5));
    Dialogs().StartInfoDialog(1909);
    // Only just started, the dialog cannot be tapped yet, so the state is read after it has
    // opened.
    EXPECT_FALSE(CanTap("ButtonClose"));
    ASSERT_TRUE(WaitForDialog(DialogType::Info));

    const Json state = Run("state");
    EXPECT_EQ(state["dialogs"], Json::Array({"Info"}));
    ASSERT_EQ(state["buttons"].Items().size(), 1U) << state.ToText();
    const Json& button = state["buttons"].Items().front();
    EXPECT_LT(button["y"].AsInt(), 960) << "the close button is at the top, and y counts down";
    Run("tap " + button["x"].ToText() + " " + button["y"].ToText());
    EXPECT_TRUE(WaitForNoDialog());
}

TEST_F(DriverTest, TheSameSeedAndCommandsGiveTheSamePicture) {
    Options.pictureScale = 0.5f;
    std::vector<std::string> pictures;
    for (int run = 0; run < 2; ++run) {
        // A fresh folder for each run, or the second would start from the save of the first.
        const TempFolder folder;
        Options.dataFolder = folder / "data";
        Start(ProfileAtLevel(5));
        Dialogs().StartDialog(DialogType::ComingSoon);
        Run("wait 1.1");
        ASSERT_TRUE(Run("shot " + folder / "shot.png")["ok"].AsBool());
        pictures.push_back(ReadFile(folder / "shot.png").value_or(""));
        // Stops the game while its folder still exists; the folder goes at the end of this pass.
        Stop();
    }
    EXPECT_GT(pictures[0].size(), 50'000U) << "a blank picture would be the same too";
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST_F(DriverTest, ThePicturesThatTheGameTakesAreDrawnOnlyWhenAskedFor) {
    Options.pictureScale = 0.25f;
    for (const bool drawsCaptures : {false, true}) {
        Options.drawsCaptures = drawsCaptures;
        Start(ProfileAtLevel(5));
        // The picture object is there in both cases, and only its texture depends on the option.
        EXPECT_EQ(BaseBoard::GetBackScreenshot()->texture != nullptr, drawsCaptures);
    }
}

}  // namespace
}  // namespace lake
