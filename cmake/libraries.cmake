# GLM, nlohmann/json and CLI11 are headers on the default include path and need no target.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(GoogleTest REQUIRED IMPORTED_TARGET gmock)
pkg_check_modules(Benchmark REQUIRED IMPORTED_TARGET benchmark)
find_library(PNG_LIBRARY png REQUIRED)

# Recast comes without a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(Recast INTERFACE IMPORTED)
target_include_directories(Recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Recast INTERFACE DetourCrowd Detour -lRecast)
