# The libraries of packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
# The game loads it when it opens the sound card; only tests link it.
pkg_check_modules(SdlMixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)

# SDL's flags are feature macros that the C++ library sets anyway; given again, they void the precompiled headers.
set_target_properties(PkgConfig::Sdl PkgConfig::SdlMixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")
