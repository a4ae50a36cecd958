// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one window that walks the user through RSA with toy numbers.

#include "controls/tapplication.h"
#include "demo/demo_state.h"
#include "faces/chosen_face.h"
#include "ui/tform1.h"

// Static, as on the page the window goes on handling events after main has
// returned, which only what is static outlives. On the desktop Run returns
// once the window has closed, having ended the window and the toolkit.
int main(int argc, char** argv)
{
    static DemoState demo;

    static TApplication application(MakeChosenFace(argc, argv));
    application.Initialize();
    application.CreateForm<TForm1>(application.Random(), demo);
    return application.Run();
}
