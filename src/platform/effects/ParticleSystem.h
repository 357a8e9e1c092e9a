#pragma once

#include <optional>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/atlas/Sprite.h"

namespace lake {

/// Emits small sprites that fly, turn and fade (see docs/templates.md). Only a look: no rule depends on it.
class ParticleSystem final : public Drawable {
public:
    /// Starts emitting, with its burst; one that is already emitting goes on.
    void Play();
    /// Stops emitting; the living particles end their lives.
    void Stop();
    void Clear();
    [[nodiscard]] bool IsEmitting() const;

    /// No living particle lasts longer than this from now.
    void LimitLifetime(float seconds);
    void Simulate(float seconds);
    /// Emits over the area of that picture.
    void SetShape(const SpriteRef& sprite);

    void Draw(Painter& painter) override;

private:
    /// What the template says. A `Vec2` that isn't a place or a size is a range.
    struct Settings {
        std::vector<SpriteRef> sprites;
        std::vector<Color> colors;
        std::optional<Color> endColor;
        bool additive = false;

        float rate = 0;
        int burst = 0;
        float duration = 0;
        bool autoPlay = true;
        float prewarm = 0;
        Vec2 area{};
        float radius = 0;

        Vec2 life{1};
        Vec2 speed{};
        Vec2 direction{0, 360};
        /// Zero is the sprite's own width.
        Vec2 size{};
        Vec2 rotation{};
        Vec2 spin{};
        float endScale = 1;
        Vec2 gravity{};
        float drag = 0;
        float sway = 0;
        float fadeIn = 0;
        float fadeOut = 0.3f;
        bool worldSpace = false;
    };

    /// How it was born. Its pose follows from that and its age, so it costs nothing until it is drawn.
    struct Particle {
        double birth = 0;
        double death = 0;
        float life = 0;
        Vec2 position{};
        Vec2 velocity{};
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float swayPhase = 0;
        int sprite = 0;
        Color color;
    };

    void Bind(Bindings& bindings) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Advance(float seconds);
    void Emit(double birth);
    [[nodiscard]] Vec2 PositionOf(const Particle& particle, float age) const;
    [[nodiscard]] Color ColorOf(const Particle& particle, float age) const;

    Settings _settings;
    std::vector<Particle> _particles;
    double _now = 0;
    double _playTime = 0;
    /// Those of the steady stream, since `Play`.
    int _emitted = 0;
    bool _emitting = false;
    /// The burst waits for the next step, by when whoever made the node has put it in its place.
    bool _starting = false;
};

}  // namespace lake
