#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lake {

/// What the game knows of the device it runs on.
struct DeviceInfo {
    /// In lower case, such as "en" or "ja".
    std::string language;
    /// As the locale has it, such as "BR"; empty when it names none.
    std::string country;
    /// The same in every run on this device.
    std::string id;
    std::string model;
    std::string operatingSystem;
    std::string applicationVersion;
};

/// The device's buzzer, where it has one.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// The shortest buzz that the device has.
    virtual void SelectionTick() = 0;
};

/// Opens links outside the game.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    /// Hands a page or a mail to the program that the player uses for it.
    virtual void Open(const std::string& url) = 0;
};

/// The system's clipboard, from which other programs paste.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void Copy(const std::string& text) = 0;
};

/// The folder in which the game may keep files.
class DataFolder {
public:
    virtual ~DataFolder() = default;

    virtual std::string Path() const = 0;

    /// Replaces the text file of that name. A failure is logged.
    virtual bool WriteLines(std::string_view fileName, const std::vector<std::string>& lines) = 0;
};

}  // namespace lake
