# vermel_floor(<name> FOLDERS <folders of src/>...)
#
# A floor stands on those declared before it.
# Each gets an include root of its own that links to its folders only, so including a header of a higher floor
# does not compile. Floors are linked whole because components register themselves and nothing names them in code.
function(vermel_floor name)
    cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    foreach(folder IN LISTS ARG_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
        list(APPEND patterns ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()

    get_property(lower_floors GLOBAL PROPERTY VERMEL_FLOORS)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${lower_floors})
    set_property(GLOBAL APPEND PROPERTY VERMEL_FLOORS ${name})
endfunction()

# Links every floor into a program.
function(vermel_link_game target)
    get_property(floors GLOBAL PROPERTY VERMEL_FLOORS)
    target_link_libraries(${target} PRIVATE ${floors} vermel_platform_libraries)
endfunction()
