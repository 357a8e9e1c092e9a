# The targets format, format-check and lint.

foreach(check format format-check lint)
    add_custom_target(${check} COMMAND ${PROJECT_SOURCE_DIR}/tools/check ${check} USES_TERMINAL VERBATIM)
endforeach()
