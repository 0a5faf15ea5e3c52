find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
# The renderer draws on SDL's software surfaces and its text with SDL2_ttf.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
# The client opens libcurl, SDL2 and SDL2_ttf when it first needs them and links none of them:
# their headers without their libraries.
add_library(orrin_loaded_headers INTERFACE)
target_include_directories(orrin_loaded_headers SYSTEM INTERFACE
  ${CURL_INCLUDE_DIRS} ${SDL2_INCLUDE_DIRS} ${SDL2_TTF_INCLUDE_DIRS})
target_compile_options(orrin_loaded_headers INTERFACE
  ${CURL_CFLAGS_OTHER} ${SDL2_CFLAGS_OTHER} ${SDL2_TTF_CFLAGS_OTHER})

# Recast/Detour ship neither a CMake config nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(orrin_recast INTERFACE)
target_include_directories(orrin_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(orrin_recast INTERFACE ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

# Debian's cpp-httplib is a compiled library (with TLS, zlib and brotli built in): its header
# must be used with the library's own defines and the library linked, as its .pc file says.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(orrin_httplib INTERFACE)
target_link_libraries(orrin_httplib INTERFACE PkgConfig::HTTPLIB Threads::Threads)

if(ORRIN_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(ORRIN_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
