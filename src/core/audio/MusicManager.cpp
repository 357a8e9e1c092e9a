/*
 * Plays one theme after another by counting down the length of the running clip and drawing a new
 * theme once the count reaches zero. Outside callers and OnFrame both go through StartMusic, which
 * decides whether music may start; PlayNextTheme then draws a name, loads its clip and fades it
 * in.
 */
#include "core/audio/MusicManager.h"

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Time.h"

namespace lake {
namespace {

constexpr int kThemes = 3;
constexpr int kOpeningTheme = 2;
constexpr float kSilenceBeforeFirstTheme = 1;
constexpr float kThemeFadeInTime = 5;

}  // namespace

void MusicManager::Bind(Bindings& bindings) {
    bindings.Own(_audioSource);
    bindings.Value("musicDirPath", _musicDirPath);
    bindings.Value("volume", _volume);
}

void MusicManager::OnCreate() {
    Init();
    SetVolume(_volume);
}

void MusicManager::Init() {
    for (int theme = 1; theme <= kThemes; ++theme) _allMusicFileNames.push_back(ThemePath(theme));
}

void MusicManager::OnFrame() {
    if (!_isPlaying) return;
    // Unscaled, so a sped-up game doesn't use up the countdown early. While StartMusic refuses,
    // _isPlaying stays true and the next frame asks again.
    _audioClipTime -= Time::UnscaledDelta();
    if (_audioClipTime <= 0) StartMusic();
}

void MusicManager::StartMusic() {
    if (!Profile().Music() || _audioClipTime > 0 || _firstThemeWait) return;
    if (LevelBoard() && LevelBoard()->IsLevelTesterRunning()) return;
    if (_playedMusicFileName.empty()) {
        // Holding the tween makes further StartMusic calls return during the silence, so the first
        // theme isn't started twice.
        _firstThemeWait = FadeVolume(0, kSilenceBeforeFirstTheme).OnComplete(*this, [this] { PlayNextTheme(); });
    } else {
        PlayNextTheme();
    }
}

void MusicManager::StopMusic() {
    _firstThemeWait.Cancel();
    _audioSource->Stop();
    // A leftover time would make the next StartMusic return at once. The played name is kept, so a
    // restart skips the opening silence.
    _audioClipTime = 0;
    _isPlaying = false;
}

void MusicManager::PlayNextTheme() {
    _playedMusicFileName = DrawTheme();
    const AudioClipRef clip = LoadAudioClip(_playedMusicFileName);
    // A clip that fails to load leaves this false, and OnFrame then does nothing until StartMusic
    // is called again.
    _isPlaying = clip != nullptr;
    if (!clip) return;
    _audioClipTime = LengthOf(*clip);
    // FadeVolume starts from the source's current volume, so the fade-in needs this zero.
    SetVolume(0);
    _audioSource->Play(clip);
    FadeUpMusicVolume(kThemeFadeInTime);
}

std::string MusicManager::DrawTheme() {
    if (_playedMusicFileName.empty()) return ThemePath(kOpeningTheme);
    // Prevents a repeat across a refill: if theme_3 played last and is drawn first from the new
    // bag, it is dropped and theme_1 or theme_2 follows.
    while (true) {
        if (_allMusicFileNames.empty()) Init();
        std::string theme = Utility::TakeRandomElement(_allMusicFileNames, Random::Cosmetic());
        if (theme != _playedMusicFileName) return theme;
    }
}

std::string MusicManager::ThemePath(int theme) const {
    return fmt::format("{}theme_{}", _musicDirPath, theme);
}

void MusicManager::FadeDownMusicVolume(Callback<> onComplete, float time) {
    FadeVolume(0, time).OnComplete(std::move(onComplete));
}

void MusicManager::FadeUpMusicVolume(float time) {
    FadeVolume(_volume, time);
}

Tween MusicManager::FadeVolume(float to, float time) {
    return TweenValue(*this, _audioSource->Volume(), to, time, [this](float volume) { SetVolume(volume); });
}

void MusicManager::SetVolume(float volumeValue) {
    // Leaves _volume alone, so a fade up still knows its target after a fade to 0.
    _audioSource->SetVolume(volumeValue);
}

}  // namespace lake
