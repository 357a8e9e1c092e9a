#include "platform/base/Object.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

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

std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
    const std::string name = readable ? readable.get() : mangled;
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace lake
