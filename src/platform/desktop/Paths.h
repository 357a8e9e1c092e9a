#pragma once

#include <string>

namespace lake {

/// The game's version, such as "1.0.0".
std::string ProgramVersion();

/// The folder of hand-written content: templates, levels, texts and data. An installed program finds it under
/// share/lantern-lake, any other in the tree that it was built from.
std::string SourceContentFolder();

/// The folder of atlases and sounds that the content build makes, found in the same way.
std::string BuiltContentFolder();

/// Where the player's data lives unless an option says otherwise. The folder may not exist yet.
std::string DefaultDataFolder();

}  // namespace lake
