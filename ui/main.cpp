// SPDX-License-Identifier: GPL-3.0-or-later
// The program: one window that walks the user through RSA with toy numbers.

#include "demo/demo_state.h"
#include "platform/random_source.h"
#include "platform/widgets/tapplication.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

namespace {

// The icon of the application and its window, when the program carries it.
void UseProgramIcon()
{
    const QString iconPath = QStringLiteral(":/icons/mainicon.png");
    if (QFile::exists(iconPath))
        QApplication::setWindowIcon(QIcon(iconPath));
}

} // namespace

int main(int argc, char** argv)
{
    // Both live for the whole run, longer than the window.
    DemoState demo;
    ClockRandomSource random;

    TApplication application(argc, argv);
    application.Initialize();
    UseProgramIcon();
    application.CreateForm<TForm1>(random, demo);
    return application.Run();
}
