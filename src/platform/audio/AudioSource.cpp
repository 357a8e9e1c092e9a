/*
 * Starts clips on the shared device and keeps a voice for each, with its own countdown of the
 * seconds left. Whether something plays is told from that countdown, never by asking the device.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"

namespace lake {
namespace {

AudioDevice& Device() {
    return AudioLibrary::Get().Device();
}

}  // namespace

void AudioSource::Bind(Bindings& bindings) {
    bindings.Value("volume", _volume);
}

// Ends the previous long clip and leaves one-shots alone. A null clip only does the former.
void AudioSource::Play(AudioClipRef clip) {
    std::erase_if(_voices, [](const Voice& voice) {
        if (!voice.isOneShot) Device().Stop(voice.id);
        return !voice.isOneShot;
    });
    Start(std::move(clip), false);
}

void AudioSource::PlayOneShot(const AudioClipRef& clip) {
    Start(clip, true);
}

void AudioSource::Start(AudioClipRef clip, bool isOneShot) {
    if (!clip) return;
    // Starting anything resumes the whole source, its earlier voices too.
    SetPaused(false);
    const int id = Device().Play(*clip, _volume);
    // Read before the clip is moved into the voice, whose reference keeps ReleaseUnused from
    // unloading it.
    const float seconds = clip->seconds;
    _voices.push_back({std::move(clip), id, seconds, isOneShot});
}

void AudioSource::Stop() {
    for (const Voice& voice : _voices) Device().Stop(voice.id);
    _voices.clear();
}

void AudioSource::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    for (const Voice& voice : _voices) Device().SetPaused(voice.id, paused);
}

bool AudioSource::IsPlaying() const {
    return !_paused &&
           std::ranges::any_of(_voices, [](const Voice& voice) { return !voice.isOneShot && voice.secondsLeft > 0; });
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    for (const Voice& voice : _voices) Device().SetVolume(voice.id, _volume);
}

void AudioSource::OnFrame() {
    // A paused source doesn't count down, so its voices keep their remaining time.
    if (_paused) return;
    for (Voice& voice : _voices) voice.secondsLeft -= Time::UnscaledDelta();
    std::erase_if(_voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

}  // namespace lake
