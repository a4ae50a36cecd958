# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the shipped Windows program file and of its installer, under Wine.

add_test(NAME windows_program_file_test
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-windows-program.py
        ${RSA_WINDOWS_PROGRAM} ${PROJECT_VERSION} ${PROJECT_DESCRIPTION})
set_tests_properties(windows_program_file_test PROPERTIES LABELS windows)
