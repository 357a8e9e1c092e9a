/*
 * Gives the game its desktop device services: haptics, links and clipboard through SDL, a folder
 * to write text files to, and a description of the machine. The Make functions hand out the
 * classes hidden here behind their interfaces. ReadDeviceInfo gathers its facts from uname, the
 * store, the system's files and SDL, with the options overriding some of them. Failures in SDL
 * calls or file writes are logged or ignored, not thrown.
 */
#include "platform/desktop/services/DesktopDevice.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/desktop/Paths.h"

namespace lake {
namespace {

constexpr const char* kDeviceIdKey = "device_id";

class SdlHaptics final : public Haptics {
public:
    // Each step depends on the one before: without the subsystem no device is opened, and without
    // a device rumble is not set up. SelectionTick then has just one flag to test.
    SdlHaptics() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (_started && SDL_NumHaptics() > 0) _device = SDL_HapticOpen(0);
        _canRumble = _device && SDL_HapticRumbleInit(_device) == 0;
    }

    ~SdlHaptics() override {
        // SDL_Quit may have closed everything already.
        if (!_started || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
        // The device must be closed while its subsystem still runs.
        if (_device) SDL_HapticClose(_device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void SelectionTick() override {
        if (_canRumble) SDL_HapticRumblePlay(_device, kTickStrength, kTickMilliseconds);
    }

private:
    static constexpr float kTickStrength = 0.3f;
    static constexpr Uint32 kTickMilliseconds = 20;

    bool _started;
    SDL_Haptic* _device = nullptr;
    bool _canRumble = false;
};

class SdlUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) LogWarning(fmt::format("Could not open {}: {}", url, SDL_GetError()));
    }
};

class SdlClipboard final : public Clipboard {
public:
    void Copy(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0) LogWarning(fmt::format("Could not copy: {}", SDL_GetError()));
    }
};

class DiskFolder final : public DataFolder {
public:
    explicit DiskFolder(std::string path) : _path(std::move(path)) {}

    std::string Path() const override { return _path; }

    bool WriteLines(std::string_view fileName, const std::vector<std::string>& lines) override {
        std::string text;
        for (const std::string& line : lines) text += line + '\n';
        // Just the last part of the name is used, so the file lands directly in the folder:
        // "logs/run.txt" is written as "run.txt".
        const std::string path = _path / std::filesystem::path(fileName).filename();
        const bool written = WriteFile(path, text);
        if (!written) LogError("Could not write " + path);
        return written;
    }

private:
    std::string _path;
};

// An id already in the store wins over the seed. Without one, the same seed gives the same id at
// each first start, and no seed means a random one.
std::string DeviceId(Store& store, std::optional<uint64_t> seed) {
    std::string id = store.Get(kDeviceIdKey).value_or("");
    if (!id.empty()) return id;

    std::random_device entropy;
    std::mt19937_64 random(seed ? *seed : std::uniform_int_distribution<uint64_t>()(entropy));
    // Padding keeps the id at 16 hex digits: 255 would become "00000000000000ff".
    id = fmt::format("{:016x}", random());
    store.Set(kDeviceIdKey, id);
    return id;
}

void ReadLocale(DeviceInfo& device) {
    // SDL returns the preferred locales as one block, best first, ended by an entry without a
    // language. Just the first is read, and one SDL_free releases them all.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales && locales->language) {
        device.language = locales->language;
        if (locales->country) device.country = locales->country;
    }
    SDL_free(locales);
}

}  // namespace

DeviceInfo ReadDeviceInfo(Store& store, const DesktopOptions& options) {
    utsname system{};
    uname(&system);
    DeviceInfo device{.language = "en",
                      .id = DeviceId(store, options.seed),
                      .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
                      .applicationVersion = ProgramVersion()};

    // Where this file cannot be read the model stays empty, and the machine type from uname, such
    // as "x86_64", takes its place.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), device.model);
    if (device.model.empty()) device.model = system.machine;
    // The option comes after the locale so that it wins. It replaces the language alone: the
    // country found by ReadLocale stays. A quiet run skips the locale and starts from "en",
    // whatever the machine's settings.
    if (!options.quiet) ReadLocale(device);
    if (!options.language.empty()) device.language = options.language;
    return device;
}

std::unique_ptr<Haptics> MakeSdlHaptics() {
    return std::make_unique<SdlHaptics>();
}

std::unique_ptr<UrlOpener> MakeSdlUrlOpener() {
    return std::make_unique<SdlUrlOpener>();
}

std::unique_ptr<Clipboard> MakeSdlClipboard() {
    return std::make_unique<SdlClipboard>();
}

std::unique_ptr<DataFolder> MakeDataFolder(std::string path) {
    return std::make_unique<DiskFolder>(std::move(path));
}

void QuietUrlOpener::Open(const std::string& url) {
    LogInfo("Would open " + url);
    Opened.push_back(url);
}

}  // namespace lake
