// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt face's part of the application object: Qt's application, its
// German texts, the program's icon and the window's first show.

#include "controls/tapplication.h"

#include "controls/failure_box_content.h"
#include "controls/tform.h"
#include "base/random_source.h"
#include "faces/qt/widget_of.h"
#include "faces/qt/failure_box.h"
#include "faces/qt/focus_gate_application.h"
#include "faces/qt/qt_control_face.h"
#include "faces/qt/screen_placement.h"

#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

// Qt's application and what the face installs in it.
// Each face defines this class, and a program links one face.
// cppcheck-suppress ctuOneDefinitionRuleViolation
class ApplicationFace {
public:
    ApplicationFace(int& argc, char** argv)
        : application(argc, argv)
    {
    }

    FocusGateApplication application;
    QTranslator translator;
    QtControlFace controls;
};

TApplication::TApplication(int& argc, char** argv)
    : face_(std::make_unique<ApplicationFace>(argc, argv))
    , random_(std::make_unique<ClockRandomSource>())
    , dispatch_(ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()), ShowFailureBox, [] {
        // A failure ends a press: the box must not leave the button held down.
        if (QWidget* const grabber = QWidget::mouseGrabber()) {
            grabber->releaseMouse();
        }
    })
{
    Register();
}

TApplication::~TApplication()
{
    Unregister();
}

void TApplication::Initialize()
{
    if (face_->translator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&face_->translator);
    }
    // The icon of the application and its window, when the program carries it.
    const QString iconPath = QStringLiteral(":/icons/mainicon.png");
    if (QFile::exists(iconPath)) {
        QApplication::setWindowIcon(QIcon(iconPath));
    }
}

int TApplication::Run()
{
    if (forms_.empty()) {
        return 0;
    }
    QWidget& mainWindow = *WidgetOf(forms_.front().get());
    ShowOnScreen(mainWindow);
    return QApplication::exec();
}
