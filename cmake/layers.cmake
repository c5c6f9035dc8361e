# Each folder of src/ is a library that sees only its own headers and those of the layers that it links.

function(add_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    add_library(${name} STATIC ${sources})
    set(headers ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${headers}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${headers})
endfunction()

# The system's headers are visible to everyone, so a layer that must not use a library gets a header of the same name
# that refuses to compile. These are the ones that all the others of each library include.
set(DEVICE_HEADERS SDL.h SDL2/SDL.h SDL2/SDL_config.h SDL2/_real_SDL_config.h libavutil/avutil.h libavutil/macros.h)
set(ENGINE_LIBRARY_HEADERS box2d/box2d.h yaml-cpp/yaml.h yaml-cpp/dll.h nlohmann/json.hpp nlohmann/json_fwd.hpp)

function(forbid_headers name)
    set(folder ${PROJECT_BINARY_DIR}/forbidden/${name})
    foreach(header ${ARGN})
        file(CONFIGURE OUTPUT ${folder}/${header} CONTENT "#error \"src/${name} must not include ${header}\"\n")
    endforeach()
    target_include_directories(${name} BEFORE PRIVATE ${folder})
endfunction()
