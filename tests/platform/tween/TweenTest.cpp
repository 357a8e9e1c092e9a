/*
 * Tweens and delayed calls are stepped by hand: RunFrames takes a number of frames and the seconds
 * that each lasts, so the state after a step can be worked out. The callbacks write to locals of
 * the test, which must outlive the frames that run them.
 */
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "support/EngineTest.h"

namespace lake {
namespace {

class TweenTest : public EngineTest {
protected:
    void SetUp() override { StartEngine(); }
};

TEST_F(TweenTest, ADelayedTweenStartsFromWhereItsObjectThenIsAndLandsExactly) {
    Node& node = Scene().AddChild("Node");
    const Tween tween = TweenMoveLocalX(node, 0.3f, 1).After(1);
    RunFrames(1, 0.5f);
    node.SetLocalX(1000.3f);
    // This ends 0.5 s into the move, after the 1 s delay: halfway from 1000.3, where the node was
    // put during the delay, to 0.3 is 500.3.
    RunFrames(2, 0.5f);
    EXPECT_NEAR(node.LocalPosition().x, 500.3f, 1e-3f);
    RunFrames(1, 7);
    EXPECT_EQ(node.LocalPosition().x, 0.3f);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, OfTwoOnOnePropertyTheYoungerShowsAndBothComplete) {
    Node& node = Scene().AddChild("Node");
    int completions = 0;
    TweenMoveLocalX(node, 100, 2).OnComplete(node, [&] { ++completions; });
    TweenMoveLocalX(node, -100, 1).OnComplete(node, [&] { ++completions; });
    RunFrames(1, 1);
    // The older tween is still on its way to 100, but the younger one's value stands. Once that
    // has ended, the older shows again and lands.
    EXPECT_EQ(node.LocalPosition().x, -100);
    RunFrames(1, 1);
    EXPECT_EQ(node.LocalPosition().x, 100);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ADelayOfZeroFiresAtTheNextStepAndNeverInline) {
    int calls = 0;
    DelayedCall(Scene(), 0, [&] {
        ++calls;
        // Calls made inside a running callback wait for the step after, so the count goes from 1
        // to 1 + 100.
        for (int i = 0; i < 100; ++i) DelayedCall(Scene(), 0, [&] { ++calls; });
    });
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(1);
    EXPECT_EQ(calls, 101);
}

TEST_F(TweenTest, ItIsDroppedWithItsOwnerButGoesOnWhileThatIsInactive) {
    Node& inactive = Scene().AddChild("Inactive");
    Node& doomed = Scene().AddChild("Doomed");
    std::string calls;
    // Due in the same step as the others but made first, so doomed is gone before its call, its
    // tween or its listener can fire.
    DelayedCall(Scene(), 0.1f, [&] { doomed.DestroyImmediately(); });
    DelayedCall(doomed, 0.1f, [&] { calls += "owner "; });
    TweenScale(doomed, 2.f, 0.1f).OnComplete(Scene(), [&] { calls += "target "; });
    TweenScale(inactive, 2.f, 0.1f).OnComplete(doomed, [&] { calls += "listener "; });
    DelayedCall(inactive, 0.1f, [&] { calls += "inactive"; });
    inactive.SetActive(false);
    RunFrames(6);
    EXPECT_EQ(calls, "inactive");
    EXPECT_EQ(inactive.Scale(), Vec2(2));
}

TEST_F(TweenTest, CancellingDropsTheCompletionAndTheSecondFormRunsItOnce) {
    Node& node = Scene().AddChild("Node");
    int calls = 0;
    TweenMoveLocalX(node, 100, 1).OnComplete(node, [&] { calls += 10; });
    CancelTweens(node);
    const Tween tween = TweenMoveLocalX(node, 100, 1).OnComplete(node, [&] { ++calls; });
    RunFrames(1, 0.5f);
    // This runs the completion but leaves the node at 50, where half a second brought it. The
    // handle is spent by then, so the next line adds no second call.
    CancelAndCompleteTweens(node);
    tween.CancelAndComplete();
    RunFrames(1, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node.LocalPosition().x, 50);
}

TEST_F(TweenTest, ItFollowsTheTimeScaleAndStandsStillWithoutFocus) {
    float value = 0;
    TweenValue(Scene(), 0, 1, 1, [&](float now) { value = now; });
    Time::SetScale(2);
    RunFrames(1, 0.25f);
    Engine::Get().SetFocus(false);
    RunFrames(1, 0.25f);
    EXPECT_EQ(value, 0.5f);
}

TEST(Ease, IsFoundByName) {
    // Rounded to four places, within the tolerance: OutCubic gives 1 - 0.75^3 = 0.578125.
    const std::map<std::string, float> atOneQuarter{
        {"Linear", 0.25f},    {"InQuad", 0.0625f},    {"OutCubic", 0.5781f},  {"InOutSine", 0.1464f},
        {"InBack", -0.0641f}, {"OutBounce", 0.4727f}, {"OutElastic", 0.9116f}};
    for (const auto& [name, expected] : atOneQuarter) {
        Ease ease{};
        ASSERT_TRUE(Parse(name, ease));
        EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-4f) << name;
    }
}

}  // namespace
}  // namespace lake
