/*
 * Plays clips through SDL_mixer, short ones as decoded chunks on its channels and long ones on its
 * one music stream. `OpenAudioDevice` starts the audio subsystem and the mixer with standard error
 * held aside, and hands both over to the device, whose destructor closes them. Each clip that
 * starts gets a new voice number, kept in the slot that plays it. Later calls look the slot up by
 * that number, so a voice whose slot has been taken over is ignored. A voice's own pause and the
 * suspension of the whole device are stored apart and joined in `ApplyPause`.
 */
#include "platform/desktop/SdlAudio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/base/Log.h"

namespace lake {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 1024 make a buffer of about 23 ms, which is roughly how late a sound
// may start.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
/// The slot after the mixer's channels is its one stream.
constexpr int kStream = kChannels;
/// Longer clips are decoded as they play.
constexpr float kLongestEffect = 15;

/// The mixer keeps the id of the device that it opened to itself. Device ids start at 2, and the game opens one.
void PauseMixerDevice(bool paused) {
    constexpr SDL_AudioDeviceID kFirstDevice = 2;
    constexpr SDL_AudioDeviceID kDevicesTried = 8;
    for (SDL_AudioDeviceID device = kFirstDevice; device < kFirstDevice + kDevicesTried; ++device) {
        // Ids that aren't open report as stopped and are skipped.
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) SDL_PauseAudioDevice(device, paused ? 1 : 0);
    }
}

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() { Mix_AllocateChannels(kChannels); }
    // Chunks and music must be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after `Mix_CloseAudio`.
    ~SdlAudioDevice() override {
        Mix_HaltChannel(-1);
        _music.reset();
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Returns 0 when nothing started. Real voices count up from 1, so 0 never names one.
    int Play(const AudioClip& clip, float volume) override {
        const int slot = clip.seconds > kLongestEffect ? StartStream(clip, volume) : StartEffect(clip, volume);
        if (slot < 0) return 0;
        // Replaces the slot's former voice and clears its pause.
        _slots.at(slot) = {.voice = ++_lastVoice};
        // A clip that starts while the device is suspended is held at once.
        ApplyPause(slot);
        return _lastVoice;
    }

    void Stop(int voice) override {
        const int slot = SlotOf(voice);
        if (slot == kStream) {
            _music.reset();
        } else if (slot >= 0) {
            Mix_HaltChannel(slot);
        }
    }

    void SetVolume(int voice, float volume) override {
        const int slot = SlotOf(voice);
        if (slot == kStream) {
            Mix_VolumeMusic(MixerVolume(volume));
        } else if (slot >= 0) {
            Mix_Volume(slot, MixerVolume(volume));
        }
    }

    void SetPaused(int voice, bool paused) override {
        const int slot = SlotOf(voice);
        if (slot < 0) return;
        // Kept even during suspension, so that the end of it doesn't resume a voice that was
        // paused by itself.
        _slots.at(slot).paused = paused;
        ApplyPause(slot);
    }

    void SetSuspended(bool suspended) override {
        _suspended = suspended;
        for (int slot = 0; slot <= kStream; ++slot) ApplyPause(slot);
        // Even silence is mixed while the device runs, which would keep the game busy in the background.
        PauseMixerDevice(suspended);
    }

    // Freeing a chunk also halts the channels that still play it. A streamed clip has no entry
    // here, and nothing happens.
    void Unload(const AudioClip& clip) override { _chunks.erase(clip.file); }

private:
    struct Slot {
        int voice = 0;
        bool paused = false;
    };

    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    static int Failed(const AudioClip& clip) {
        LogWarning(fmt::format("Can't play {}: {}", clip.file.string(), Mix_GetError()));
        return -1;
    }

    int StartStream(const AudioClip& clip, float volume) {
        // The new music is loaded before the old one is freed, and freeing the old one ends it, so
        // there is one stream at a time.
        _music.reset(Mix_LoadMUS(clip.file.c_str()));
        Mix_VolumeMusic(MixerVolume(volume));
        return _music && Mix_PlayMusic(_music.get(), 0) == 0 ? kStream : Failed(clip);
    }

    int StartEffect(const AudioClip& clip, float volume) {
        // A failed load leaves a null entry, so the next play tries the file again.
        auto& chunk = _chunks[clip.file];
        if (!chunk) chunk.reset(Mix_LoadWAV(clip.file.c_str()));
        if (!chunk) return Failed(clip);
        // Picks an idle channel. With all 24 busy the new effect is dropped without a warning, and
        // none that plays is cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return -1;
        // Set before the start, since the channel still has the volume of its last effect.
        Mix_Volume(channel, MixerVolume(volume));
        return Mix_PlayChannel(channel, chunk.get(), 0);
    }

    /// Negative once another voice has taken its place.
    [[nodiscard]] int SlotOf(int voice) const {
        const auto slot = std::ranges::find(_slots, voice, &Slot::voice);
        // Unused slots hold voice 0, so a search for 0 would find one of them; it is ruled out
        // here.
        return voice == 0 || slot == _slots.end() ? -1 : static_cast<int>(slot - _slots.begin());
    }

    void ApplyPause(int slot) const {
        const bool holds = _suspended || _slots.at(slot).paused;
        if (slot == kStream) {
            holds ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            holds ? Mix_Pause(slot) : Mix_Resume(slot);
        }
    }

    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> _chunks;
    std::unique_ptr<Mix_Music, Free> _music;
    // Indexed by mixer channel, with the stream last. A slot keeps its voice after the clip ends,
    // until another takes it.
    std::array<Slot, kChannels + 1> _slots;
    int _lastVoice = 0;
    bool _suspended = false;
};

/// Standard error goes to another file for as long as this lives; where it can't, it stays as it is.
class StandardErrorTurned {
public:
    explicit StandardErrorTurned(int file) {
        // Text already buffered belongs to the old destination and must leave before the switch.
        std::fflush(stderr);
        _kept = dup(STDERR_FILENO);
        if (_kept >= 0 && dup2(file, STDERR_FILENO) < 0) {
            close(_kept);
            _kept = -1;
        }
    }
    ~StandardErrorTurned() {
        if (_kept < 0) return;
        // Pushes what is still buffered into the file before standard error returns to its old
        // place.
        std::fflush(stderr);
        dup2(_kept, STDERR_FILENO);
        close(_kept);
    }
    StandardErrorTurned(const StandardErrorTurned&) = delete;
    StandardErrorTurned& operator=(const StandardErrorTurned&) = delete;

private:
    int _kept = -1;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    bool hasDriver = false;
    AudioOpening opening;
    std::string error;
    // A sound library may write its own errors straight to standard error, several lines of them where there is no
    // sound card at all.
    const std::string libraryLines = HoldStandardError([&] {
        hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        opening.opened = hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (opening.opened) return;
        // Copied before the outputs are listed, as that call may replace SDL's error text.
        error = SDL_GetError();
        // Still within the hold, since a listing may complain as well.
        opening.outputs = hasDriver ? SDL_GetNumAudioDevices(0) : 0;
    });
    if (PassesOnLibraryLines(opening)) std::fputs(libraryLines.c_str(), stderr);
    if (opening.opened) return std::make_unique<SdlAudioDevice>();

    const std::string notice = fmt::format("No sound output, so the game runs silent ({})", error);
    // Having no outputs is an ordinary state and only noted. Outputs that wouldn't open, or a
    // count of -1, make a warning.
    opening.outputs == 0 ? LogInfo(notice) : LogWarning(notice);
    // On success the device's destructor does this instead.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

bool PassesOnLibraryLines(const AudioOpening& opening) {
    return opening.opened || opening.outputs != 0;
}

std::string HoldStandardError(const std::function<void()>& work) {
    // The temporary file vanishes when it is closed.
    const std::unique_ptr<FILE, int (*)(FILE*)> aside(std::tmpfile(), &std::fclose);
    if (!aside) {
        work();
        return {};
    }
    {
        // The inner block ends before the reading starts, so by then standard error is back, even
        // if `work` throws.
        const StandardErrorTurned turned(fileno(aside.get()));
        work();
    }
    std::string written;
    // The descriptor that was written to shares its position with this file, which therefore
    // stands at the end.
    std::rewind(aside.get());
    std::array<char, 4096> buffer{};
    for (std::size_t got = 0; (got = std::fread(buffer.data(), 1, buffer.size(), aside.get())) > 0;) {
        written.append(buffer.data(), got);
    }
    return written;
}

}  // namespace lake
