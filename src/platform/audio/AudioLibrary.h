#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/base/Current.h"

namespace lake {

class AudioDevice;

/// The clips under "audio/" that have been asked for, and the device that plays them.
class AudioLibrary final : public Current<AudioLibrary> {
public:
    /// Null runs silent. The device must outlive the library.
    explicit AudioLibrary(AudioDevice* device);

    /// Null when the file is absent or no Ogg Vorbis.
    AudioClipRef Load(std::string_view path);
    void ReleaseUnused();

    /// For as long as the game has no focus.
    void SetSuspended(bool suspended);
    [[nodiscard]] AudioDevice& Device() const { return _device; }

private:
    AudioDevice& _device;
    std::map<std::string, AudioClipRef, std::less<>> _clips;
};

}  // namespace lake
