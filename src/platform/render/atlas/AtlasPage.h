#pragma once

#include <filesystem>

#include "platform/render/atlas/Bitmap.h"

namespace lake {

/// The pixels of a PNG that the content build made; empty when the file is damaged. It is read a row at a time, so
/// a page that is wanted at half resolution never takes up its full size. Any thread may call it.
Bitmap ReadAtlasPage(const std::filesystem::path& path, Resolution resolution);

}  // namespace lake
