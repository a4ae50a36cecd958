# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's own: its resources, the stripped program file that is
# shipped (windows/rsa-chiffrierverfahren.exe in the build tree) and its
# installer (windows/rsa-chiffrierverfahren.msi).

# The resources in German (Germany), as the version record names its language.
set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/rsa-chiffrierverfahren.rc)
target_sources(rsa-chiffrierverfahren PRIVATE ${rc_file})
set_source_files_properties(${rc_file} TARGET_DIRECTORY rsa-chiffrierverfahren PROPERTIES
    COMPILE_OPTIONS "-l;0x0407"
    OBJECT_DEPENDS "${RC_ICON_FILE};${RC_MANIFEST_FILE}")

set(RSA_WINDOWS_PROGRAM ${PROJECT_BINARY_DIR}/windows/rsa-chiffrierverfahren.exe)
add_custom_command(OUTPUT ${RSA_WINDOWS_PROGRAM}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows
    COMMAND ${CMAKE_STRIP} -o ${RSA_WINDOWS_PROGRAM} $<TARGET_FILE:rsa-chiffrierverfahren>
    DEPENDS rsa-chiffrierverfahren
    COMMENT "Stripping the program file")

# wixl takes the files that it packs by paths relative to its source, which
# stands beside the program file.
find_program(WIXL wixl REQUIRED)
set(RSA_WINDOWS_INSTALLER ${PROJECT_BINARY_DIR}/windows/rsa-chiffrierverfahren.msi)
set(installer_source ${PROJECT_BINARY_DIR}/windows/rsa-chiffrierverfahren.wxs)
file(RELATIVE_PATH RSA_INSTALLER_ICON ${PROJECT_BINARY_DIR}/windows ${RC_ICON_FILE})
configure_file(rsa-chiffrierverfahren.wxs.in ${installer_source} @ONLY)
add_custom_command(OUTPUT ${RSA_WINDOWS_INSTALLER}
    COMMAND ${WIXL} --arch x64 -o ${RSA_WINDOWS_INSTALLER} ${installer_source}
    DEPENDS ${RSA_WINDOWS_PROGRAM} ${installer_source} ${RC_ICON_FILE}
    COMMENT "Building the installer")
add_custom_target(rsa-windows-package ALL DEPENDS ${RSA_WINDOWS_PROGRAM} ${RSA_WINDOWS_INSTALLER})
