# CLI11 and nlohmann-json are header-only, so a cross build can use the host's copies. Only
# their own folders are copied: the host's include folder as a whole holds its C library, which
# must never stand before the target's.
foreach(library "CLI11::CLI11;CLI/CLI.hpp" "nlohmann_json::nlohmann_json;nlohmann/json.hpp")
    list(GET library 0 target)
    list(GET library 1 header)
    find_path(${target}_INCLUDE ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ${target}_INCLUDE)
        message(FATAL_ERROR "${header} is missing on this machine (scripts/install-deps)")
    endif()
    get_filename_component(folder ${header} DIRECTORY)
    set(copy ${CMAKE_BINARY_DIR}/host-headers)
    file(COPY ${${target}_INCLUDE}/${folder} DESTINATION ${copy})
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} SYSTEM INTERFACE ${copy})
endforeach()
