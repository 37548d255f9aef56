# Writes the file `copyright`, with the notices of what is compiled in, as their authors worded them.
set(notices "")

# The licences that every Debian system carries, by the names of their files there.
set(common_licenses Apache-2.0 Artistic BSD CC0-1.0 GFDL-1.2 GFDL-1.3 GPL-1 GPL-2 GPL-3 LGPL-2 LGPL-2.1 LGPL-3 MPL-1.1
    MPL-2.0)

function(add_notice title text)
    string(STRIP "${text}" text)
    string(REGEX REPLACE "\n +" "\n" text "${text}")
    # A notice that only names its licence leaves the text to the system, which Debian wants pointed at.
    if(text MATCHES "SPDX-License-Identifier: ([A-Za-z0-9.-]+)")
        string(REGEX REPLACE "(-only|-or-later)$" "" license "${CMAKE_MATCH_1}")
        if(license IN_LIST common_licenses)
            string(APPEND text "\n\nOn Debian systems, the complete text of this licence is in\n"
                   "/usr/share/common-licenses/${license}.")
        endif()
    endif()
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
