#pragma once

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/services/AdsManager.h"
#include "platform/scene/Node.h"
#include "support/GameTest.h"

namespace lake {

/// The game on a level of two cards: the four plays on the first open card, and then the five.
class LevelFlowTest : public GameTest {
protected:
    void StartWith(const UserSaveData& profile) {
        AddContent(LevelFilePath(std::clamp(profile.currentLevelId, 1, User::MaxCountLevelXml)), R"(
            <Level force_opened_deck_cards="3_hearts 9_clubs 10_clubs" deck_cards_count="3">
              <Object image="4_clubs" center_pos="400 900"/>
              <Object image="5_hearts" center_pos="700 900"/>
            </Level>)");
        Start(profile);
    }

    void OpenLevelStart() const {
        Tap("ButtonPlay");
        ASSERT_TRUE(WaitForDialog(DialogType::LevelStart));
    }

    void PlayLevel() const {
        Tap("LevelStart/Body/ButtonPlay");
        ASSERT_TRUE(WaitForNoDialog());
        ASSERT_TRUE(WaitUntil([] { return LevelBoard()->GetGameBoardState() == GameBoardState::Play; }));
        Wait(3);
    }

    void EnterLevel(const UserSaveData& profile) {
        StartWith(profile);
        OpenLevelStart();
        PlayLevel();
    }

    void TapFirstCard() const {
        Game().Tap(LevelBoard()->AllCards().front()->GetNode().Position());
        Wait(1.5);
    }

    /// Returns in the moment between the ad's closing and its reward.
    void WatchAd() const {
        ASSERT_TRUE(WaitUntil([] { return Ads().RewardAdsAvailable(); }));
        Tap("ShowAdsButton");
        ASSERT_TRUE(WaitUntil([] { return Ads().IsRewardPending(); }));
    }

    /// Until the flights have landed and the counter shows what the profile holds.
    void ExpectMenuWithCoins(int coins) const {
        EXPECT_TRUE(WaitUntil([] { return ScreenName() == "menu" && CanTap("ButtonPlay"); }));
        Wait(5);
        EXPECT_EQ(Profile().Coins(), coins);
        EXPECT_EQ(TextOf("LabelCoinsCount"), Utility::GetCountStringDividedByDot(coins));
    }

    static int LaunchCost(int bet) { return Economy().GetLaunchCost(bet, Profile().CurrentLevelId); }
};

}  // namespace lake
