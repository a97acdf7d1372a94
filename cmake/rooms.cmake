# velarion_room(NAME [USES room...] [LIBRARIES target...])
#
# Makes the library velarion_NAME from the sources under src/NAME. A room may include the rooms it
# uses, and those they use, and no other. A file called main.cpp is left for an executable.
function(velarion_room name)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "USES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM room_USES PREPEND velarion_)

    add_library(velarion_${name} STATIC ${sources})
    target_include_directories(velarion_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(velarion_${name} PUBLIC ${room_USES} PRIVATE ${room_LIBRARIES})
endfunction()
