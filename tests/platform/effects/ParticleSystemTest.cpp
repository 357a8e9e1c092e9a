/*
 * Steps particle systems by hand and looks for their white particles at places worked out from
 * speed, gravity and age.
 */
#include "platform/effects/ParticleSystem.h"
#include "support/PictureTest.h"

namespace lake {
namespace {

using ParticleSystemTest = PictureTest;

TEST_F(ParticleSystemTest, BurstStartsWhereTheNodeWasPutAndThenFliesOnItsOwn) {
    Node& node = Show(
        R"(<ParticleSystem name="Top" burst="1" life="3" speed="100" direction="0" gravity="0 -200" worldSpace="true"/>)");
    node.SetPosition({-300, 300});
    Run(0.05f);
    node.SetPosition({});
    Run(0.05f, 19);
    Draw();
    // Twenty steps of 0.05 make one second: 100 to the right and half of 200 down from (-300,
    // 300), wherever the node has gone since.
    EXPECT_THAT(At(-200, 200), IsColor(255, 255, 255));
    EXPECT_FALSE(node.Get<ParticleSystem>()->IsEmitting());

    node.Get<ParticleSystem>()->LimitLifetime(0.1f);
    Run(0.05f, 3);
    Draw();
    EXPECT_EQ(Renderer::Get().DrawCalls(), 0);
}

TEST_F(ParticleSystemTest, StreamEndsOnTimeAndIsSpreadOverALongStep) {
    auto& particles = *Show(R"(<ParticleSystem name="Top" rate="2" duration="1" life="9" speed="100" direction="0"/>)")
                           .Get<ParticleSystem>();
    particles.Simulate(2);
    Draw();
    EXPECT_FALSE(particles.IsEmitting());
    // At a rate of 2 for one second, particles leave at 0 and 0.5, so after 2 seconds they are at
    // 200 and 150. One leaving at 1 would be at 100, but the stream has ended by then.
    EXPECT_THAT(At(200, 0), IsColor(255, 255, 255));
    EXPECT_THAT(At(150, 0), IsColor(255, 255, 255));
    EXPECT_THAT(At(100, 0), IsColor(0, 0, 0));
}

}  // namespace
}  // namespace lake
