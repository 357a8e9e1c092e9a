# tools/setup installs all of these.

foreach(package CLI11 fmt glm GTest nlohmann_json PkgConfig pugixml spdlog Threads)
    find_package(${package} REQUIRED)
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)
