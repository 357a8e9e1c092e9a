/*
 * Plays named effects on a fixed set of sources that OnCreate adds to the node. PlaySound takes
 * the first channel that is neither playing nor waiting, and ClipOf keeps loaded clips by name for
 * later calls.
 */
#include "core/audio/SoundManager.h"

#include "core/Game.h"
#include "platform/scene/Bindings.h"

namespace lake {

void SoundManager::Bind(Bindings& bindings) {
    bindings.Value("soundsDirPath", _soundsDirPath);
    bindings.Value("countSources", _countSources);
}

void SoundManager::OnCreate() {
    for (int i = 0; i < _countSources; ++i) _audioSourses.push_back({.source = GetNode().Add<AudioSource>()});
    SetVolume(1);
}

void SoundManager::PlaySound(std::string_view soundName, float delay) {
    if (!Profile().Sound()) return;
    const AudioClipRef clip = ClipOf(soundName);
    const auto channel = std::ranges::find_if(
        _audioSourses, [](const Channel& candidate) { return !candidate.waiting && !candidate.source->IsPlaying(); });
    if (!clip || channel == _audioSourses.end()) return;

    const auto play = [source = channel->source, clip] { source->Play(clip); };
    // A source that waits isn't playing yet, so the stored tween is what keeps the search above
    // from giving its channel to another effect.
    if (delay > 0) {
        channel->waiting = DelayedCall(*this, delay, play);
    } else {
        play();
    }
}

void SoundManager::SetVolume(float volumeValue) {
    for (const Channel& channel : _audioSourses) channel.source->SetVolume(volumeValue);
}

AudioClipRef SoundManager::ClipOf(std::string_view soundName) {
    if (const auto loaded = _loadedAudioClips.find(soundName); loaded != _loadedAudioClips.end()) return loaded->second;
    AudioClipRef clip = LoadAudioClip(_soundsDirPath + std::string(soundName));
    // A failed load isn't stored, so the next request for that name tries again.
    if (clip) _loadedAudioClips.emplace(soundName, clip);
    return clip;
}

}  // namespace lake
