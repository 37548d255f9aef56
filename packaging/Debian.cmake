set(VELMORA_MAINTAINER "Velmora developers <velmora@example.invalid>" CACHE STRING "The package's maintainer")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_CONTACT ${VELMORA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "private record of where your day goes")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/Permissions.cmake)
set(CPACK_VERBATIM_VARIABLES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELMORA_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELMORA_WEB_SITE})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Velmora sits in the tray, notes the front application, window and site every
five seconds, takes sleep and movement from your phone, and draws each day as
a landscape. There is nothing to log and nothing to tag, and your records stay
on your computer.]])

# Linked libraries are found by dpkg-shlibdeps; these are loaded or read while the program runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
    qt6-qpa-plugins
    "qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~)" # The SVG icons' plugins, in libqt6svg6 before 6.7.2-5.
    qt6-wayland
    libssl3
    fonts-roboto-unhinted
    hicolor-icon-theme
    tzdata)

# Without one of these, only its own feature is missing.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS
    at-spi2-core # The browser's front tab.
    avahi-daemon # The phone finds this computer.
    ca-certificates # The names of phone applications.
    "default-dbus-session-bus | dbus-session-bus" # Notifications, and the tray of most desktops.
    fonts-noto-cjk # Chinese, Japanese and Korean.
    packagekit # Updates.
    qt6-translations-l10n # The file dialog in languages other than English.
    xdg-utils) # Opening addresses and folders.

include(CPack)
