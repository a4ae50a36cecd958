# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of a Windows build run under 64-bit Wine, in one session that they
# share (cmake/wine/session.sh): the Wine prefix in the build tree, an Xvfb
# display and a wineserver with Wine's helpers, started by the CTest fixture
# wine_session before the first test that needs it and ended after the last.
# Every program the build makes runs through cmake/wine/run.sh.

# GoogleTest from Debian's source (googletest), compiled with the cross
# compiler, with its own targets GTest::gtest and GTest::gtest_main. The
# project's warnings are not its own: its sources compile without them, and
# its headers are read as the system's.
set(INSTALL_GTEST OFF CACHE BOOL "")
set(BUILD_GMOCK OFF CACHE BOOL "")
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "")

set(RSA_WINE_DIR ${PROJECT_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine/run.sh ${RSA_WINE_DIR})

add_test(NAME wine_session_start COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine/session.sh start ${RSA_WINE_DIR})
add_test(NAME wine_session_stop COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine/session.sh stop ${RSA_WINE_DIR})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session LABELS windows)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session LABELS windows)

# A test that runs Windows programs: in the Wine session, labelled windows.
function(run_in_wine_session test)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine_session LABELS windows)
endfunction()

# A test whose windows take the input of the session's one desktop: such
# tests run one at a time, as the input goes to the window in front.
function(use_wine_desktop test)
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK wine_desktop)
endfunction()

# A GoogleTest program passes on its summary, not on its exit code alone:
# Wine's exit code of a program that never ran can be 0. It must have run at
# least one test, none failed, and the program must have ended with 0, which
# run.sh reports otherwise.
function(judge_by_googletest_summary test)
    set_tests_properties(${test} PROPERTIES
        PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [1-9][0-9]* tests?\\."
        FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\];ended with exit code")
endfunction()
