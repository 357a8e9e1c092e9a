#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace lake {

struct AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// By resource path, as in "sounds/coins". Null, and reported, when there is no such clip.
AudioClipRef LoadAudioClip(std::string_view path);
/// In seconds; known also when there is no audio device.
float LengthOf(const AudioClip& clip);

/// Plays one long clip at a time, and any number of short ones over it.
class AudioSource final : public Component {
public:
    void Play(AudioClipRef clip);
    void PlayOneShot(const AudioClipRef& clip);
    void Stop();
    void SetPaused(bool paused);
    /// About the clip given to `Play`. Goes by the frame's clock, so it answers alike with and without an audio device.
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    struct Voice {
        AudioClipRef clip;
        /// The device's name for it.
        int id = 0;
        float secondsLeft = 0;
        bool isOneShot = false;
    };

    void Bind(Bindings& bindings) override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    void Start(AudioClipRef clip, bool isOneShot);

    std::vector<Voice> _voices;
    float _volume = 1;
    bool _paused = false;
};

}  // namespace lake
