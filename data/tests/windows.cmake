# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the shipped Windows program file and of its installer, under Wine.

add_test(NAME windows_program_file_test
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-windows-program.py
        ${RSA_WINDOWS_PROGRAM} ${PROJECT_VERSION} ${PROJECT_DESCRIPTION})
set_tests_properties(windows_program_file_test PROPERTIES LABELS windows)

# A program started, its main window found and closed: the probe's, the
# density test's (faces/win32/tests/) and the start-up benchmark's (bench/windows/).
add_library(windows_started_program STATIC started_program.cpp started_program.h)
target_include_directories(windows_started_program PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# The installer installed, the program started from its shortcut, and all of
# it uninstalled again. A program on the fake face has no window and ends at
# once.
add_executable(windows_start_probe start_probe.cpp)
target_link_options(windows_start_probe PRIVATE -municode)
target_link_libraries(windows_start_probe PRIVATE windows_started_program ole32 uuid)
if(TARGET rsa_win32)
    set(expected_caption "RSA Chiffrierverfahren")
else()
    set(expected_caption "")
endif()
add_test(NAME windows_installer_test
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-windows-installer.sh
        ${PROJECT_SOURCE_DIR}/cmake/wine ${RSA_WINE_DIR} ${RSA_WINDOWS_INSTALLER}
        $<TARGET_FILE:windows_start_probe> ${expected_caption})
run_in_wine_session(windows_installer_test)
use_wine_desktop(windows_installer_test)
