#pragma once

#include <memory>

#include "platform/audio/AudioDevice.h"

namespace lake {

/// The computer's sound output. Null, with a line in the log, when it has none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace lake
