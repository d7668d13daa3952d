# Generates the constant classes from the project file, for the framework and every floor above it.
set(engine_core ${PROJECT_SOURCE_DIR}/src/engine/core)
add_executable(make_constants tools/make_constants.cpp ${engine_core}/data.cpp ${engine_core}/project_file.cpp)
target_include_directories(make_constants PRIVATE ${PROJECT_BINARY_DIR}/include/engine)
target_link_libraries(make_constants PRIVATE fmt::fmt yaml-cpp)

set(constants_root ${PROJECT_BINARY_DIR}/generated)
set(constants_folder ${constants_root}/Scripts/Constants/AutoCreating)
set(constants SceneName SceneNo TagName LayerNo LayerMaskNo SortingLayerName ResourcesFilePath ResourcesDirectoryPath)
list(TRANSFORM constants REPLACE "(.+)" "${constants_folder}/\\1.h")

add_custom_command(OUTPUT ${constants}
                   COMMAND make_constants ${PROJECT_SOURCE_DIR}/assets/project.yaml ${constants_folder}
                   DEPENDS make_constants assets/project.yaml)
add_custom_target(constants DEPENDS ${constants})
add_dependencies(framework constants)
target_include_directories(framework PUBLIC ${constants_root})
