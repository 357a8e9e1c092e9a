#pragma once

#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/services/Http.h"

namespace lake {

/// The way to the tournament server: form posts that are answered in plain text.
namespace WebClient {

inline constexpr int kAttempts = 3;

/// Returns at once. In a later frame `onCompleted` gets the body of the first attempt that succeeds, whatever it
/// holds, or else `onError` runs after the last one.
void Request(std::string_view url, const FormFields& parameters, const Callback<const std::string&>& onCompleted,
             const Callback<>& onError = {}, int countAttempts = kAttempts);

}  // namespace WebClient

namespace CountryInfo {

/// The country of the device's locale, in lower case; empty when it names none.
std::string GetCountry();

}  // namespace CountryInfo

}  // namespace lake
