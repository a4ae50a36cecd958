# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program's own: its icon as a Qt resource, its manual page and
# the install rules of its desktop files.

# Qt's resource compiler; its functions need Qt's variables in the folder that calls them.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core)

# Adds the 32 x 32 icon to a target as the Qt resource ":/icons/mainicon.png".
function(add_main_icon_resource target)
    set(icons ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/icons)
    qt_add_resources(${target} "icons" PREFIX "/icons" BASE ${icons} FILES ${icons}/mainicon.png)
endfunction()

if(TARGET rsa-chiffrierverfahren)
    add_main_icon_resource(rsa-chiffrierverfahren)
endif()

# The manual page carries the version and the date of the release it belongs
# to, never the time of the build: the date of SOURCE_DATE_EPOCH when a
# distribution's build sets it (Debian takes it from its changelog), else that
# of the newest release in the metainfo.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP RSA_MANUAL_DATE "%Y-%m-%d" UTC)
else()
    file(STRINGS ${RSA_APP_ID}.metainfo.xml newest_release REGEX "<release " LIMIT_COUNT 1)
    string(REGEX MATCH "date=\"([0-9-]+)\"" _ "${newest_release}")
    set(RSA_MANUAL_DATE ${CMAKE_MATCH_1})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RSA_APP_ID}.metainfo.xml)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/Install.cmake)
configure_file(rsa-chiffrierverfahren.1.in rsa-chiffrierverfahren.1 @ONLY)
