#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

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
    void Bind(Bindings& bindings) override;
};

}  // namespace lake
