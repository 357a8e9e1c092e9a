/*
 * Registers one event per bound sound name, which plays that sound unless time runs faster than
 * normal.
 */
#include "core/audio/PlaySoundComponent.h"

#include "core/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"

namespace lake {

void PlaySoundComponent::Bind(Bindings& bindings) {
    std::vector<std::string> sounds;
    bindings.Value("sounds", sounds);
    // The lambda copies the name, because the list is local to Bind.
    for (const std::string& sound : sounds) bindings.Event("SoundPlay " + sound, [sound] { SoundPlay(sound); });
}

void PlaySoundComponent::SoundPlay(std::string_view pathToSound) {
    if (Time::Scale() <= 1) PlaySound(pathToSound);
}

}  // namespace lake
