#pragma once

#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace lake {

class AudioSource;

/// Plays the three themes one after another, shuffled, while the player has the music on.
class MusicManager final : public Component {
public:
    /// Starts the next theme, unless one still runs.
    void StartMusic();
    void StopMusic();
    void FadeDownMusicVolume(Callback<> onComplete, float time);
    void FadeUpMusicVolume(float time);
    void SetVolume(float volumeValue);
    /// Puts the three themes into the bag.
    void Init();

    /// Empty before the first theme.
    [[nodiscard]] const std::string& PlayedMusicFileName() const { return _playedMusicFileName; }
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;

    void PlayNextTheme();
    std::string DrawTheme();
    [[nodiscard]] std::string ThemePath(int theme) const;
    Tween FadeVolume(float to, float time);

    Ref<AudioSource> _audioSource;
    std::string _musicDirPath = "music/";
    float _volume = 0.7f;
    /// The themes not drawn yet.
    std::vector<std::string> _allMusicFileNames;
    std::string _playedMusicFileName;
    /// Seconds left of the running theme.
    float _audioClipTime = 0;
    bool _isPlaying = false;
    Tween _firstThemeWait;
};

}  // namespace lake
