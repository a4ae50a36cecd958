# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules: the program, its manual page, desktop entry, AppStream
# metainfo and icons, laid out as the freedesktop.org specifications expect
# under the prefix. Expects RSA_APP_ID (the reverse-DNS id the desktop files are
# named after) and the configured manual page in the current binary folder.
include(GNUInstallDirs)

set(_data_dir ${PROJECT_SOURCE_DIR}/data)

if(TARGET rsa-chiffrierverfahren)
    install(TARGETS rsa-chiffrierverfahren RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/rsa-chiffrierverfahren.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_data_dir}/${RSA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_data_dir}/${RSA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(_icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size IN ITEMS 32 48)
    install(FILES ${_data_dir}/icons/rsa-chiffrierverfahren-${size}.png
            DESTINATION ${_icon_dir}/${size}x${size}/apps
            RENAME ${RSA_APP_ID}.png)
endforeach()
install(FILES ${_data_dir}/icons/rsa-chiffrierverfahren.svg
        DESTINATION ${_icon_dir}/scalable/apps
        RENAME ${RSA_APP_ID}.svg)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rsa-chiffrierverfahren)
