/*
 * Marks a destroyed object's shared token dead, which empties its handles; the last holder to let
 * go frees it.
 */
#include "platform/base/Object.h"

#include <cstdlib>

#include "platform/base/Log.h"

namespace lake {

void detail::Release(LifeToken* token) {
    if (token && --token->holders == 0) delete token;
}

void detail::FailOnEmptyRef() {
    LogError("An empty handle was used");
    std::abort();
}

Object::~Object() {
    EndLife();
    detail::Release(_token);
}

}  // namespace lake
