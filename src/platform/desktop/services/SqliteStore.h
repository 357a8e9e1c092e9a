#pragma once

#include <memory>
#include <string>

#include "platform/services/Store.h"

namespace lake {

struct OpenedStore {
    /// Null after an error.
    std::unique_ptr<Store> store;
    /// A sentence for the player.
    std::string error;
};

/// Opens "store.sqlite" in that folder, making both if need be, and keeps other copies of the game out of the folder
/// while the store lives. A damaged file is set aside under another name and a new one begun.
OpenedStore OpenSqliteStore(const std::string& folder);

}  // namespace lake
