/*
 * Pins down what callbacks may rely on: a reference that empties when its object dies, a signal
 * that can be changed while it is calling its listeners, and random draws that come out equal
 * everywhere.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Callback.h"
#include "platform/base/Random.h"

namespace lake {
namespace {

TEST(Ref, ReadsAsEmptyOnceItsObjectIsGone) {
    auto object = std::make_unique<Object>();
    const Ref<Object> ref = object.get();
    EXPECT_TRUE(ref);
    object.reset();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
}

TEST(Signal, SurvivesListenersThatChangeItAndSkipsDeadOwners) {
    const Object first;
    const Object removed;
    auto doomed = std::make_unique<Object>();
    Signal<> signal;
    std::string calls;
    signal.Add(first, [&] {
        calls += "a";
        // This removes the listener that is running, whose captures are still used below, so the
        // signal must keep it alive until it returns.
        signal.Remove(first);
        signal.Remove(removed);
        doomed.reset();
        signal.Add(first, [&] { calls += "n"; });
    });
    signal.Add(removed, [&] { calls += "r"; });
    signal.Add(*doomed, [&] { calls += "d"; });
    const Object last;
    signal.Add(last, [&] { calls += "z"; });

    signal.Emit();
    // "r" was removed and the owner of "d" died before their turns. "n", added during the round,
    // waits for the next one, after "z".
    EXPECT_EQ(calls, "az");
    signal.Emit();
    EXPECT_EQ(calls, "azzn");
}

TEST(Signal, DrainAlsoRunsWhatIsAppendedMeanwhile) {
    const Object owner;
    Signal<> signal;
    int calls = 0;
    signal.Add(owner, [&] { signal.Add(owner, [&] { ++calls; }); });
    signal.Drain();
    signal.Drain();
    EXPECT_EQ(calls, 1);
}

TEST(Random, DrawsTheSameWithAnyLibrary) {
    // The standard fixes the engine's first outputs for this seed: 3499211612, 581869302, 3890346734.
    Random random(5489);
    // Each output is scaled by 2^32: 0.8147 * 100 gives 81, and 0.1355 * 20 gives 2, so -8 from
    // -10. The empty range between them must therefore use up no output.
    EXPECT_EQ(random.Range(0, 100), 81);
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(-10, 10), -8);
    EXPECT_NEAR(random.Range(0.f, 1.f), 0.9058f, 1e-4f);
}

}  // namespace
}  // namespace lake
