#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace lake {
namespace {

void Write(spdlog::level::level_enum level, std::string_view message) {
    static spdlog::logger logger = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T.%e %^%l%$: %v");
        return made;
    }();
    logger.log(level, spdlog::string_view_t(message.data(), message.size()));
}

}  // namespace

void LogInfo(std::string_view message) {
    Write(spdlog::level::info, message);
}

void LogWarning(std::string_view message) {
    Write(spdlog::level::warn, message);
}

void LogError(std::string_view message) {
    Write(spdlog::level::err, message);
}

}  // namespace lake
