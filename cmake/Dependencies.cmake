find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf fontconfig openal vorbisfile theoradec ogg)

# What only the engine and the desktop host may use.
add_library(vermel_platform_libraries INTERFACE)
target_link_libraries(vermel_platform_libraries INTERFACE PkgConfig::Media box2d::box2d yaml-cpp)
