#include "platform/ui/PointerHandler.h"

#include <vector>

namespace lake {

namespace {

/// Empty again once the last handler is freed, as it is when the engine shuts down.
std::vector<PointerHandler*> listed;

}  // namespace

PointerHandler::PointerHandler() : _listed(listed.size()) {
    listed.push_back(this);
}

PointerHandler::~PointerHandler() {
    // The last one takes the freed place, so that leaving costs the same however many there are.
    listed[_listed] = listed.back();
    listed[_listed]->_listed = _listed;
    listed.pop_back();
}

std::span<PointerHandler* const> PointerHandler::All() {
    return listed;
}

}  // namespace lake
