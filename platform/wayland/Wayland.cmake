# Adds to `platform` the generated code of the Wayland protocols, and the scripts that run inside KWin and GNOME Shell.
pkg_check_modules(WAYLAND REQUIRED IMPORTED_TARGET wayland-client)
pkg_get_variable(wayland_protocols wayland-protocols pkgdatadir)
find_package(PlasmaWaylandProtocols REQUIRED)
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)

set(generated ${CMAKE_CURRENT_BINARY_DIR}/protocols)
file(MAKE_DIRECTORY ${generated})

function(wayland_protocol name file)
    set(header ${generated}/${name}.h)
    set(code ${generated}/${name}.c)
    add_custom_command(OUTPUT ${header} ${code} DEPENDS ${file} VERBATIM
                       COMMAND ${WAYLAND_SCANNER} client-header ${file} ${header}
                       COMMAND ${WAYLAND_SCANNER} private-code ${file} ${code})
    set_source_files_properties(${header} ${code} PROPERTIES SKIP_AUTOGEN ON)
    target_sources(platform PRIVATE ${header} ${code})
    # The package carries their notices.
    set_property(GLOBAL APPEND PROPERTY VELMORA_WAYLAND_PROTOCOLS ${file})
endfunction()

wayland_protocol(ext-idle-notify ${wayland_protocols}/staging/ext-idle-notify/ext-idle-notify-v1.xml)
wayland_protocol(kde-idle ${PLASMA_WAYLAND_PROTOCOLS_DIR}/idle.xml)
wayland_protocol(wlr-toplevels ${CMAKE_CURRENT_LIST_DIR}/wlr-toplevels.xml)

target_include_directories(platform SYSTEM PRIVATE ${generated})
target_link_libraries(platform PRIVATE PkgConfig::WAYLAND)

file(GLOB scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scripts/*.js)
qt_add_resources(platform compositor-scripts PREFIX /compositors BASE ${CMAKE_CURRENT_LIST_DIR}/scripts FILES ${scripts})
