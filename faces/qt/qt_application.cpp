// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt face's part of the application object: Qt's application, its
// German texts, the program's icon and the window's first show.

#include "faces/qt/qt_application.h"

#include "base/random_source.h"
#include "controls/tform.h"
#include "faces/qt/failure_box.h"
#include "faces/qt/focus_gate_application.h"
#include "faces/qt/qt_control_face.h"
#include "faces/qt/screen_placement.h"
#include "faces/qt/widget_of.h"

#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

namespace {

class QtApplicationFace final : public ApplicationFace {
public:
    QtApplicationFace(int& argc, char** argv)
        : application_(argc, argv)
    {
    }

    [[nodiscard]] std::string ProgramPath() const override
    {
        return QCoreApplication::applicationFilePath().toStdString();
    }

    [[nodiscard]] RandomSource& Random() override { return random_; }

    void ShowFailure(const std::string& title, const std::string& text) override { ShowFailureBox(title, text); }

    void EndInterruptedInput() override
    {
        // A failure ends a press: the box must not leave the button held down.
        if (QWidget* const grabber = QWidget::mouseGrabber()) {
            grabber->releaseMouse();
        }
    }

    void Initialize() override
    {
        if (translator_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&translator_);
        }
        // The icon of the application and its window, when the program carries it.
        const QString iconPath = QStringLiteral(":/icons/mainicon.png");
        if (QFile::exists(iconPath)) {
            QApplication::setWindowIcon(QIcon(iconPath));
        }
    }

    [[nodiscard]] std::optional<int> Run(TForm& mainWindow) override
    {
        ShowOnScreen(*WidgetOf(&mainWindow));
        return QApplication::exec();
    }

private:
    FocusGateApplication application_;
    QTranslator translator_;
    QtControlFace controls_;
    ClockRandomSource random_;
};

} // namespace

std::unique_ptr<ApplicationFace> MakeQtApplicationFace(int& argc, char** argv)
{
    return std::make_unique<QtApplicationFace>(argc, argv);
}
