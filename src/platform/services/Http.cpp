/*
 * Builds the text of a posted form, escaping names and values so that a "&" or "=" inside them
 * can't pass for a separator.
 */
#include "platform/services/Http.h"

#include <fmt/format.h>

namespace lake {

std::string UrlEscape(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.";
    std::string escaped;
    for (const char character : text) {
        if (kPlain.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            // Goes byte by byte: "é" in UTF-8 becomes "%C3%A9".
            escaped += character == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return escaped;
}

std::string EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even an empty name and value add "=", so only the first field finds the body empty.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEscape(name), UrlEscape(value));
    }
    return body;
}

}  // namespace lake
