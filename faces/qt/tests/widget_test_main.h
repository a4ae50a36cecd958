// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/tapplication.h"
#include "faces/qt/qt_application.h"

#include <QTest>

// Runs a QtTest class under the program's application object.
template <class Test>
int RunWidgetTest(int argc, char** argv)
{
    TApplication application(MakeQtApplicationFace(argc, argv));
    Test test;
    return QTest::qExec(&test, argc, argv);
}
