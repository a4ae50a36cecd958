// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one window that walks the user through RSA with toy numbers.

#include "controls/tapplication.h"
#include "demo/demo_state.h"
#include "ui/tform1.h"

int main(int argc, char** argv)
{
    // It lives for the whole run, longer than the window.
    DemoState demo;

    TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm<TForm1>(application.Random(), demo);
    return application.Run();
}
