// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: an empty window of the main window's size that
// ends once it has painted its first frame.
#include "first_frame_quit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(701, 589);
    new FirstFrameQuit(window);
    window.show();
    return QApplication::exec();
}
