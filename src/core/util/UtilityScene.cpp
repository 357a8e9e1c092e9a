/*
 * Works on live nodes: it tests the pointer against them, loads sprites, sorts and drives particle
 * systems, and starts tweens. The particle and sorting helpers walk the node and all under it, so
 * one call covers a whole effect. The motion helpers start tweens and return at once, and later
 * steps hang on completion callbacks. Only the pulse keeps state between calls, in a component
 * added to the node.
 */
#include <cmath>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/util/Utility.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/WidgetWalk.h"

namespace lake::Utility {
namespace {

constexpr int kOrderAboveDialogs = 1000;
constexpr float kCurveMoveTime = 1;

/// Remembers a pulsing node's own size, which a pulse that begins during another couldn't read from the node.
class Pulse final : public Component {
public:
    // The scale the pulse returns to, taken when no pulse is under way.
    Vec2 RestScale{1};
    // The growing or the shrinking half, whichever was started last.
    Tween Step;
};

}  // namespace

bool CheckClickMouseOnObject(const Node& obj) {
    const Vec2 offset = Input::PointerPosition() - obj.Position();
    // A box 100 wide at scale 2 reaches 100 to each side. The node's angle isn't taken into
    // account.
    const Vec2 half = obj.Size() * obj.Scale() * 0.5f;
    return std::abs(offset.x) < half.x && std::abs(offset.y) < half.y;
}

void SetEulerAnglesZ(Node& target, float z) {
    target.SetAngle(z);
}

void SetColorA(Text& target, float a) {
    target.SetAlpha(a);
}

void DisableOverDownColors(Button& target) {
    target.SetStateSprites({.pressed = nullptr, .disabled = nullptr});
}

float GetAnimLength(const Animator* anim, std::string_view animName) {
    // A null animator and an unknown clip end the same way, with a report and a length of 0.
    const std::optional<float> length = anim ? anim->ClipLength(animName) : std::nullopt;
    if (!length) myassert(false, nullptr, fmt::format("Animation {} not found!", animName));
    return length.value_or(0);
}

SpriteRef LoadSpriteFromBytes(std::string_view path, bool haveAlpha) {
    const std::optional<std::string> bytes = Resources::ReadText(path);
    // A file that can't be read and one that can't be decoded both leave the sprite null, which
    // the assert reports.
    SpriteRef sprite = bytes ? DecodeSprite(*bytes, haveAlpha) : nullptr;
    myassert(sprite != nullptr);
    return sprite;
}

// --- Sorting and particles ---

void SetObjectSortingLayer(Node& obj, SortingLayer layer) {
    for (Canvas* canvas : obj.GetAllInChildren<Canvas>()) canvas->Layer = layer;
    for (ParticleSystem* particles : obj.GetAllInChildren<ParticleSystem>()) {
        // Systems without sorting of their own are left alone, so this doesn't detach them from
        // the sorting they get from the widgets around them.
        if (particles->OwnSorting) particles->OwnSorting->layer = layer;
    }
}

void ChangeLayerAndSortingOrderFoParticle(Node& obj, SortingLayer layer, int sortingOrder) {
    for (ParticleSystem* particles : obj.GetAllInChildren<ParticleSystem>()) {
        // A system without its own sorting starts from the one its place among the widgets gives
        // it, so -1 keeps its present order.
        const Sorting present = particles->OwnSorting.value_or(WidgetStateOf(particles->GetNode()).sorting);
        particles->OwnSorting = Sorting{layer, sortingOrder == -1 ? present.order : sortingOrder};
    }
}

void PlayAllParticleSystems(Node& obj) {
    for (ParticleSystem* particles : obj.GetAllInChildren<ParticleSystem>()) particles->Play();
}

void StopAllParticleSystems(Node& obj, float setLifeTime, bool simulateOnLifeTime) {
    for (ParticleSystem* particles : obj.GetAllInChildren<ParticleSystem>()) {
        particles->Stop();
        if (setLifeTime > 0) particles->LimitLifetime(setLifeTime);
        // Twice the limit takes it past the end of the longest life: with 0.5 seconds it runs 1
        // second ahead. With no limit set this advances by 0.
        if (simulateOnLifeTime) particles->Simulate(2 * setLifeTime);
    }
}

// --- Motions ---

Tween ChangeDigitsTextVal(Node& obj, float valueTo, float time, Callback<> onNewValue, float delay) {
    const Ref<Text> label = obj.Get<Text>();
    const std::optional<int> from = label ? ParseInt(label->GetText()) : std::nullopt;
    // A node without a text, or a text that isn't a whole number, gives an empty tween, and
    // onNewValue is never called.
    if (!myassert(from.has_value())) return {};

    const auto show = [label, onNewValue = std::move(onNewValue)](float value) {
        // Drops the fraction, so counting up from 5 to 8 shows 7 until 8 is reached.
        const std::string digits = std::to_string(std::llround(std::trunc(value)));
        // Many frames fall on the same number; leaving here keeps the callback to real changes.
        if (digits == label->GetText()) return;
        label->SetText(digits);
        onNewValue();
    };
    return TweenValue(obj, static_cast<float>(*from), valueTo, time, show).After(delay);
}

Tween RotationZ(Node& target, float from, float to, float time) {
    // The plain number is tweened, not the shortest turn, so 0 to 720 makes two full turns.
    return TweenValue(target, from, to, time, [&target](float angle) { SetEulerAnglesZ(target, angle); });
}

void StartScaleAnimation(Node& target, float delta, float time, Callback<> onDownCompleted, Callback<> onUpCompleted) {
    Pulse& pulse = target.GetOrAdd<Pulse>();
    // A pulse begun at scale 1.15 during another still rests at 1, so with a delta of 0.2 it grows
    // to 1.2 again. Reading the scale each time would make the node creep larger.
    if (!pulse.Step) pulse.RestScale = target.Scale();
    pulse.Step = TweenScale(target, AddDelta(pulse.RestScale, delta), time);
    pulse.Step.OnComplete(pulse, [&pulse, time, onDown = std::move(onDownCompleted), onUp = std::move(onUpCompleted)] {
        // The way back is stored before onDown runs, so a pulse started from that callback finds a
        // step in place and keeps the rest scale. onDown comes at the peak, onUp after the return.
        pulse.Step = TweenScale(pulse.GetNode(), pulse.RestScale, time).OnComplete(onUp);
        onDown();
    });
}

Tween PopIn(Node& target, float time) {
    // Set at once, so the node is hidden from the call on. It ends at scale 1, whatever scale it
    // had before.
    target.SetScale(0);
    return TweenScale(target, 1, time).WithEase(Ease::OutBack);
}

void StartCurveMove(Node& target, Vec2 endPosition, float curveAngle, float delay, Callback<> onCompleted) {
    target.SetParent(SceneBoard()->DialogLayer());
    target.GetOrAdd<Canvas>().SortAt(SortingLayer::DialogLayer, kOrderAboveDialogs);
    // The start is read here, after the change of parent and before the delay, so the path is
    // fixed at the time of the call.
    TweenAlongPath(target, BuildFlyCurve(target.Position(), endPosition, curveAngle), kCurveMoveTime)
        .WithEase(Ease::InOutCubic)
        .After(delay)
        .OnComplete(std::move(onCompleted));
}

}  // namespace lake::Utility
