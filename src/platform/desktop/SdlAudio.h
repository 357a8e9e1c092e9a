#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace lake {

/// The computer's sound output. Null, with a line in the log, when it has none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

/// How opening the sound output went.
struct AudioOpening {
    bool opened = false;
    /// The outputs that the driver lists: 0 also without a driver, negative where it can't tell.
    int outputs = 0;
};

/// Whether what the sound libraries wrote while the output was opened is passed on. Where there is plainly nothing
/// to play on, they only say at length what the game's own line says: that it runs silent.
bool PassesOnLibraryLines(const AudioOpening& opening);

/// Runs `work` with standard error going aside, and gives back what was written to it meanwhile.
std::string HoldStandardError(const std::function<void()>& work);

}  // namespace lake
