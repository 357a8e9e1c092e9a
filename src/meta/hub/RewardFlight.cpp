/*
 * Carries a reward to its target in stages: flight, arrival with a shrink, then the pulse and
 * clean-up. The two entry points differ in the flight and share the rest. Each stage copies the
 * Flight into its callback, so the caller's may be a temporary.
 */
#include "meta/hub/RewardFlight.h"

#include "core/util/Utility.h"
#include "platform/scene/Node.h"

namespace lake {

namespace {

constexpr float kPulseTime = 0.1f;
constexpr float kParticlesLinger = 1;

// The item outlives onComplete by the linger time. With default times and no delay it arrives at 1
// s, completes at 1.3 s and is destroyed at 2.3 s.
void Finish(Node& item, const Flight& flight) {
    if (flight.target) Utility::StartScaleAnimation(*flight.target, flight.pulseDelta, kPulseTime);
    Utility::StopAllParticleSystems(item, kParticlesLinger);
    item.DestroyAfter(kParticlesLinger);
    flight.onComplete();
}

void Arrive(Node& item, const Flight& flight) {
    TweenScale(item, 0, flight.shrinkTime).WithEase(flight.shrinkEase).OnComplete(item, [&item, flight] {
        Finish(item, flight);
    });
    flight.onArrive();
}

}  // namespace

void StartFlight(Node& item, const Flight& flight) {
    TweenAlongPath(item, Utility::BuildFlyCurve(item.Position(), flight.to, flight.curveAngle), kFlightTime)
        .WithEase(flight.ease)
        .After(flight.delay)
        .OnComplete(item, [&item, flight] { Arrive(item, flight); });
}

void StartFlightAboveDialogs(Node& item, const Flight& flight) {
    Utility::StartCurveMove(item, flight.to, flight.curveAngle, flight.delay,
                            {item, [&item, flight] { Arrive(item, flight); }});
}

}  // namespace lake
