# The test frameworks and helpers to declare the project's tests; included
# only when BUILD_TESTING is on.
# Qt Test comes with the Qt face (faces/qt/); the core's tests need no Qt.
# A Windows build compiles GoogleTest itself and runs its tests under Wine.
enable_testing()
if(WIN32 AND CMAKE_CROSSCOMPILING)
    include(${CMAKE_CURRENT_LIST_DIR}/WineTesting.cmake)
else()
    find_package(GTest REQUIRED)
endif()

# A test of plain code, without Qt: GoogleTest.
function(add_plain_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    if(COMMAND run_in_wine_session)
        run_in_wine_session(${name})
        judge_by_googletest_summary(${name})
    endif()
endfunction()

# A test that builds widgets: QtTest on the offscreen platform.
function(add_widget_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test Qt6::Widgets)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A GoogleTest of widgets, on the offscreen platform; its own main makes the
# application object on Qt's face.
function(add_qt_plain_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest Qt6::Test Qt6::Widgets)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
