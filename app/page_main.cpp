// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the page: one window that walks the user through RSA with toy numbers.

#include "controls/tapplication.h"
#include "demo/demo_state.h"
#include "ui/tform1.h"

// main ends once the window is shown, and the page goes on handling its events:
// what it builds is static, so that it lives on after main for as long as the page.
int main(int argc, char** argv)
{
    static DemoState demo;

    static TApplication application(argc, argv);
    application.Initialize();
    application.CreateForm<TForm1>(application.Random(), demo);
    return application.Run();
}
