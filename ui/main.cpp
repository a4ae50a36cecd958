// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one window that walks the user through RSA with toy numbers.

#include "controls/tapplication.h"
#include "demo/demo_state.h"
#include "platform/random_source.h"
#include "ui/tform1.h"

int main(int argc, char** argv)
{
    // Both live for the whole run, longer than the window.
    DemoState demo;
    ClockRandomSource random;

    TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm<TForm1>(random, demo);
    return application.Run();
}
