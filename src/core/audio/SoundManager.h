#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"

namespace lake {

/// Plays effects by name on a small pool of sources, while the player has sounds on.
class SoundManager final : public Component {
public:
    /// Dropped when every source is busy.
    void PlaySound(std::string_view soundName, float delay = 0);
    void SetVolume(float volumeValue);

private:
    struct Channel {
        Ref<AudioSource> source;
        /// A delayed effect holds its source while it waits.
        Tween waiting;
    };

    void Bind(Bindings& bindings) override;
    void OnCreate() override;

    AudioClipRef ClipOf(std::string_view soundName);

    std::string _soundsDirPath = "sounds/";
    int _countSources = 12;
    std::vector<Channel> _audioSourses;
    std::map<std::string, AudioClipRef, std::less<>> _loadedAudioClips;
};

}  // namespace lake
