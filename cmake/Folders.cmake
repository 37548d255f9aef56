function(velmora_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder is one library, made of every source below it. It may use only what it names in USES and PRIVATE: its
# tests link nothing else, so a call that points the wrong way fails to link.
function(velmora_folder target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATE")
    velmora_sources(sources ${folder})
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    # CMake 3.25 does not run moc again just because a header was added, but it does configure again.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()
