/*
 * Keeps each particle as it was born and works out its place and colour from its age when it is
 * drawn. OnFrame calls Simulate, which releases a waiting burst and then lets Advance move the
 * clock, drop the dead and emit the steady stream. Play just arms this; the first step after it
 * does the emitting. _now runs on through Stop and Play, so particles from an earlier run keep
 * their ages.
 */
#include "platform/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Random.h"
#include "platform/render/Painter.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"

namespace lake {
namespace {

constexpr std::size_t kMaxParticles = 2000;
/// Of a particle that has neither a size nor a sprite.
constexpr float kPlainSize = 16;
/// Radians a second.
constexpr float kSwaySpeed = 2.2f;
/// A particle whose life is cut short fades over its last seconds.
constexpr float kCutFade = 0.15f;

float Pick(Vec2 range) {
    return Lerp(range.x, range.y, Random::Cosmetic().Range(0.0f, 1.0f));
}

int PickIndex(std::size_t count) {
    return Random::Cosmetic().Range(0, static_cast<int>(count));
}

}  // namespace

void ParticleSystem::Bind(Bindings& bindings) {
    bindings.Value("sprites", _settings.sprites);
    bindings.Value("colors", _settings.colors);
    bindings.Value("endColor", _settings.endColor);
    bindings.Value("additive", _settings.additive);
    bindings.Value("rate", _settings.rate);
    bindings.Value("burst", _settings.burst);
    bindings.Value("duration", _settings.duration);
    bindings.Value("autoPlay", _settings.autoPlay);
    bindings.Value("prewarm", _settings.prewarm);
    bindings.Value("area", _settings.area);
    bindings.Value("radius", _settings.radius);
    bindings.Value("life", _settings.life);
    bindings.Value("speed", _settings.speed);
    bindings.Value("direction", _settings.direction);
    bindings.Value("particleSize", _settings.size);
    bindings.Value("rotation", _settings.rotation);
    bindings.Value("spin", _settings.spin);
    bindings.Value("endScale", _settings.endScale);
    bindings.Value("gravity", _settings.gravity);
    bindings.Value("drag", _settings.drag);
    bindings.Value("sway", _settings.sway);
    bindings.Value("fadeIn", _settings.fadeIn);
    bindings.Value("fadeOut", _settings.fadeOut);
    bindings.Value("worldSpace", _settings.worldSpace);
    BindOwnSorting(bindings);
    // Emit and Draw dereference the sprite that was picked, so no null may stay in the list.
    std::erase(_settings.sprites, nullptr);
}

void ParticleSystem::OnEnable() {
    if (_settings.autoPlay) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnFrame() {
    Simulate(Time::Delta());
}

void ParticleSystem::Play() {
    if (_emitting) return;
    _emitting = _starting = true;
    _playTime = 0;
    _emitted = 0;
}

void ParticleSystem::Stop() {
    _emitting = _starting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

bool ParticleSystem::IsEmitting() const {
    return _emitting;
}

void ParticleSystem::LimitLifetime(float seconds) {
    // life stays as it was, so the motion keeps its pace and ColorOf can tell that the end was
    // moved.
    for (Particle& particle : _particles) particle.death = std::min(particle.death, _now + seconds);
}

void ParticleSystem::SetShape(const SpriteRef& sprite) {
    if (!sprite) return;
    _settings.area = sprite->size;
    _settings.radius = 0;
}

void ParticleSystem::Simulate(float seconds) {
    // The burst is born before prewarm is added, so it ages by the prewarm as well.
    if (std::exchange(_starting, false)) {
        for (int i = 0; i < _settings.burst; ++i) Emit(_now);
        seconds += _settings.prewarm;
    }
    Advance(seconds);
}

void ParticleSystem::Advance(float seconds) {
    _now += seconds;
    std::erase_if(_particles, [this](const Particle& particle) { return particle.death <= _now; });
    if (!_emitting) return;

    _playTime += seconds;
    // Without a duration the stream goes on until Stop, unless there is no rate, in which case the
    // burst was all.
    const bool isOver = _settings.duration > 0 ? _playTime >= _settings.duration : _settings.rate <= 0;
    // A step past the end emits no extras: with duration 1, rate 10 and _playTime 1.3, the count
    // stops at 10.
    const double emissionTime = isOver ? _settings.duration : _playTime;
    for (; _emitted < emissionTime * _settings.rate; ++_emitted) {
        // _now - _playTime is the moment of Play. At rate 10, particle 3 is born 0.3 seconds after
        // it, however long the frames are.
        Emit(_now - _playTime + _emitted / static_cast<double>(_settings.rate));
    }
    _emitting = !isOver;
}

void ParticleSystem::Emit(double birth) {
    Particle particle{.birth = birth, .life = Pick(_settings.life)};
    particle.death = birth + particle.life;
    // A long step can hold a whole life, and such a particle is dropped here. So is one with a
    // life of zero, which keeps zero out of the divisions by life. One refused for lack of room
    // still counts in _emitted and isn't made up for.
    if (particle.death <= _now || _particles.size() >= kMaxParticles) return;

    // One draw to a statement, since the order of a call's arguments is the compiler's choice.
    particle.position.x = Pick({-0.5f, 0.5f}) * _settings.area.x;
    particle.position.y = Pick({-0.5f, 0.5f}) * _settings.area.y;
    // The root spreads them evenly over the disc: a quarter of the draws falls within half the
    // radius, which holds a quarter of the area.
    const float distance = _settings.radius * std::sqrt(Pick({0, 1}));
    particle.position += Rotated({distance, 0}, Pick({0, 360}));
    const float speed = Pick(_settings.speed);
    particle.velocity = Rotated({speed, 0}, Pick(_settings.direction));
    particle.rotation = Pick(_settings.rotation);
    particle.spin = Pick(_settings.spin);
    particle.swayPhase = Pick({0, 2 * std::numbers::pi_v<float>});
    particle.sprite = PickIndex(_settings.sprites.size());
    if (!_settings.colors.empty()) particle.color = _settings.colors[PickIndex(_settings.colors.size())];
    particle.size = Pick(_settings.size);
    if (particle.size <= 0) {
        particle.size = _settings.sprites.empty() ? kPlainSize : _settings.sprites[particle.sprite]->size.x;
    }

    if (_settings.worldSpace) {
        const Transform& toWorld = GetNode().ToWorld();
        particle.position = toWorld.Apply(particle.position);
        // Apply adds the origin too; taking it off leaves a velocity that is turned and scaled but
        // not moved.
        particle.velocity = toWorld.Apply(particle.velocity) - toWorld.origin;
        particle.size *= glm::length(toWorld.xAxis);
    }
    _particles.push_back(particle);
}

Vec2 ParticleSystem::PositionOf(const Particle& particle, float age) const {
    // The motion under gravity and a drag that goes with the speed, solved for any age.
    const float drag = _settings.drag;
    // With drag 2, a second of flight covers 0.43 of the velocity instead of 1. expm1 stays
    // accurate when drag * age is tiny.
    const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    // Less the sine at birth, so the sway starts from zero and doesn't shift the birthplace.
    const float swayed = std::sin(particle.swayPhase + age * kSwaySpeed) - std::sin(particle.swayPhase);
    return particle.position + particle.velocity * coasted + _settings.gravity * fallen +
           Vec2(_settings.sway * swayed, 0);
}

Color ParticleSystem::ColorOf(const Particle& particle, float age) const {
    const float share = age / particle.life;
    Color color = Lerp(particle.color, _settings.endColor.value_or(particle.color), share);
    if (share < _settings.fadeIn) color.a *= share / _settings.fadeIn;
    if (1 - share < _settings.fadeOut) color.a *= (1 - share) / _settings.fadeOut;
    // Holds for one that LimitLifetime cut short. With 0.06 seconds left, its alpha is multiplied
    // by 0.06 / 0.15 = 0.4.
    if (particle.death < particle.birth + particle.life) {
        color.a *= std::min(1.0f, static_cast<float>(particle.death - _now) / kCutFade);
    }
    return color;
}

void ParticleSystem::Draw(Painter& painter) {
    // Particles in world space had the node's transform applied at birth, so applying it here
    // would count it twice.
    const Transform space = _settings.worldSpace ? Transform{} : GetNode().ToWorld();
    for (const Particle& particle : _particles) {
        const auto age = static_cast<float>(_now - particle.birth);
        const float width = particle.size * Lerp(1.0f, _settings.endScale, age / particle.life);
        painter.SetSpace(
            space * Transform::From(PositionOf(particle, age), particle.rotation + particle.spin * age, Vec2(width)));

        const Brush brush{.color = ColorOf(particle, age), .additive = _settings.additive};
        if (_settings.sprites.empty()) {
            painter.FillRect({Vec2(-0.5f), Vec2(0.5f)}, brush);
        } else {
            const Sprite& sprite = *_settings.sprites[particle.sprite];
            // One unit wide and in proportion, since the space already scales by width: 64 by 32
            // gives a half of 0.5 by 0.25.
            const Vec2 half = sprite.size / sprite.size.x / 2.0f;
            painter.DrawSprite(sprite, {-half, half}, brush);
        }
    }
}

}  // namespace lake
