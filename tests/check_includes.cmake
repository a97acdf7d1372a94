# cmake -DSOURCES=path/to/src -P check_includes.cmake
#
# Fails when a room includes one that it does not use, directly or through others, by the USES in
# src/CMakeLists.txt; or when any room but platform includes SDL or curl.
cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCES}/CMakeLists.txt listing)
string(REGEX MATCHALL "velarion_room\\([^)]*" calls "${listing}")
if(NOT calls)
    message(FATAL_ERROR "no rooms are declared in ${SOURCES}/CMakeLists.txt")
endif()

foreach(call IN LISTS calls)
    string(REGEX MATCHALL "[^ \n(]+" words "${call}")
    list(POP_FRONT words function room)
    cmake_parse_arguments(room "" "" "USES;LIBRARIES" ${words})
    set(allowed_${room} ${room})
    foreach(used IN LISTS room_USES)
        list(APPEND allowed_${room} ${allowed_${used}})
    endforeach()
endforeach()
list(APPEND allowed_platform SDL2 curl)

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.[ch]pp)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[^/]+" room ${file})
    file(STRINGS ${SOURCES}/${file} includes REGEX "^#include (\"[^/]+|<SDL2|<curl)/")
    foreach(include IN LISTS includes)
        string(REGEX REPLACE "^#include .([^/]+)/.*" "\\1" included "${include}")
        if(NOT included IN_LIST allowed_${room})
            message(SEND_ERROR "${file} may not have ${include}")
        endif()
    endforeach()
endforeach()
