// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as app/main.cpp does it on the desktop, ended once the
// main window has painted its first frame: the figure to hold against the
// empty window.
#include "first_frame_quit.h"

#include "controls/tapplication.h"
#include "demo/demo_state.h"
#include "faces/qt/qt_application.h"
#include "faces/qt/widget_of.h"
#include "ui/tform1.h"

int main(int argc, char* argv[])
{
    DemoState demo;

    TApplication application(MakeQtApplicationFace(argc, argv));
    application.Initialize();
    auto& form = application.CreateForm<TForm1>(application.Random(), demo);
    new FirstFrameQuit(*WidgetOf(&form));
    return application.Run();
}
