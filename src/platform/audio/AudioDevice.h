#pragma once

#include <filesystem>

namespace lake {

/// An Ogg Vorbis file.
struct AudioClip {
    std::filesystem::path file;
    float seconds = 0;
};

/// Mixes clips and plays them. Each playing of a clip is a voice; asking about one that has ended does nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Answers with the voice, which is 0 when the clip can't be played.
    virtual int Play(const AudioClip& clip, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;

    /// Holds every voice where it is, apart from its own pause.
    virtual void SetSuspended(bool suspended) = 0;
    /// Frees what it has decoded of the clip.
    virtual void Unload(const AudioClip& clip) = 0;
};

}  // namespace lake
