#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace lake {

/// Lets clips play effects: with `<PlaySound sounds="coins"/>` on or above its animator, a clip may carry the event
/// "SoundPlay coins".
class PlaySoundComponent final : public Component {
public:
    /// Silent while the game is sped up.
    static void SoundPlay(std::string_view pathToSound);

private:
    void Bind(Bindings& bindings) override;
};

}  // namespace lake
