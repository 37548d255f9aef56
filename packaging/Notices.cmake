# Writes the file `copyright`, with the notices of what is compiled in, as their authors worded them.
set(notices "")

function(add_notice title text)
    string(STRIP "${text}" text)
    string(REGEX REPLACE "\n +" "\n" text "${text}")
    set(notices "${notices}\n== ${title} ==\n\n${text}\n" PARENT_SCOPE)
endfunction()

find_file(VELMORA_ICONS_LICENSE NAMES LICENSE LICENSE.md copyright NO_DEFAULT_PATH
          PATHS ${VELMORA_ICONS} ${VELMORA_ICONS}/.. ${VELMORA_ICONS}/../../doc/bootstrap-icons
          DOC "The licence of Bootstrap's icons")
if(VELMORA_ICONS_LICENSE)
    file(READ ${VELMORA_ICONS_LICENSE} text)
    add_notice("Bootstrap Icons" "${text}")
else()
    # Container images often leave out /usr/share/doc. That must not stop a build, only the handing on of one.
    install(CODE [[message(FATAL_ERROR "Set VELMORA_ICONS_LICENSE to the licence of Bootstrap's icons")]])
endif()

get_property(protocols GLOBAL PROPERTY VELMORA_WAYLAND_PROTOCOLS)
foreach(file IN LISTS protocols)
    file(READ ${file} text)
    if(text MATCHES "<copyright>(<!\\[CDATA\\[)?([^]]*)(\\]\\]>)?</copyright>")
        cmake_path(GET file FILENAME name)
        add_notice("Code generated from the Wayland protocol ${name}" "${CMAKE_MATCH_2}")
    endif()
endforeach()

configure_file(copyright.in copyright @ONLY)
