#include "platform/audio/AudioLibrary.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Diagnostics.h"
#include "platform/resources/Resources.h"

namespace lake {
namespace {

/// Stands in for a computer without sound output: nothing is heard, and sources still count down their clips.
class SilentDevice final : public AudioDevice {
public:
    int Play(const AudioClip&, float) override { return 0; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetPaused(int, bool) override {}
    void SetSuspended(bool) override {}
    void Unload(const AudioClip&) override {}
};

AudioDevice& OrSilence(AudioDevice* device) {
    static SilentDevice silence;
    return device ? *device : silence;
}

/// The little-endian number that lies `offset` bytes after a mark; 0 when there is no mark or too little after it.
std::uint64_t NumberAfter(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
    if (mark == std::string_view::npos || mark + offset + size > bytes.size()) return 0;
    std::uint64_t number = 0;
    for (std::size_t i = size; i-- > 0;) number = number << 8U | static_cast<unsigned char>(bytes[mark + offset + i]);
    return number;
}

/// The first page of the file has the sample rate and the last the number of samples, so nothing is decoded.
std::optional<float> ReadSeconds(const std::filesystem::path& path) {
    constexpr std::streamoff kLargestPage = 65536;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string head(static_cast<std::size_t>(std::min<std::streamoff>(file.tellg(), kLargestPage)), '\0');
    std::string tail = head;
    const auto size = static_cast<std::streamsize>(head.size());
    file.seekg(-size, std::ios::end).read(tail.data(), size).seekg(0).read(head.data(), size);

    // The rate follows the identification header's mark, its version and its channel count; the last page's
    // granule position, which counts the samples, follows the page's mark, its version and its flags.
    constexpr std::size_t kRateOffset = 12;
    constexpr std::size_t kRateSize = 4;
    constexpr std::size_t kGranuleOffset = 6;
    constexpr std::size_t kGranuleSize = 8;
    const std::uint64_t rate = NumberAfter(head, head.find("\1vorbis"), kRateOffset, kRateSize);
    const std::uint64_t samples = NumberAfter(tail, tail.rfind("OggS"), kGranuleOffset, kGranuleSize);
    if (rate == 0 || samples == 0) return std::nullopt;
    return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

AudioLibrary::AudioLibrary(AudioDevice* device) : _device(OrSilence(device)) {}

AudioClipRef AudioLibrary::Load(std::string_view path) {
    if (const auto known = _clips.find(path); known != _clips.end()) return known->second;
    const auto file = Resources::Locate(fmt::format("audio/{}.ogg", path));
    const auto seconds = file ? ReadSeconds(*file) : std::nullopt;
    if (!seconds) return nullptr;
    return _clips[std::string(path)] = std::make_shared<AudioClip>(AudioClip{*file, *seconds});
}

void AudioLibrary::ReleaseUnused() {
    std::erase_if(_clips, [this](const auto& entry) {
        const bool isUnused = entry.second.use_count() == 1;
        if (isUnused) _device.Unload(*entry.second);
        return isUnused;
    });
}

void AudioLibrary::SetSuspended(bool suspended) {
    _device.SetSuspended(suspended);
}

AudioClipRef LoadAudioClip(std::string_view path) {
    AudioClipRef clip = AudioLibrary::Get().Load(path);
    if (!clip) ReportMissing(fmt::format("audio clip \"{}\"", path));
    return clip;
}

float LengthOf(const AudioClip& clip) {
    return clip.seconds;
}

}  // namespace lake
