// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tapplication.h"

#include "controls/failure_box_content.h"
#include "platform/widgets/failure_box.h"
#include "platform/widgets/focus_gate_application.h"
#include "platform/widgets/tform.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>

namespace {

TApplication* instance = nullptr;

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : qtApplication_(std::make_unique<FocusGateApplication>(argc, argv))
    , dispatch_(ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()), {}, [] {
        // A failure ends a press: the box must not leave the button held down.
        if (QWidget* const grabber = QWidget::mouseGrabber()) {
            grabber->releaseMouse();
        }
    })
{
    SetFailureDisplay(ShowFailureBox);
    instance = this;
}

TApplication::~TApplication()
{
    forms_.clear();
    instance = nullptr;
}

TApplication& TApplication::Instance()
{
    Q_ASSERT(instance != nullptr);
    return *instance;
}

void TApplication::Initialize()
{
    if (translator_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator_);
    }
}

QString TApplication::Title() const
{
    return QString::fromStdString(dispatch_.Title());
}

int TApplication::Run()
{
    if (forms_.empty()) {
        return 0;
    }
    TForm& mainForm = *forms_.front();
    if (const QScreen* const screen = QGuiApplication::primaryScreen()) {
        QRect frame = mainForm.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        mainForm.move(frame.topLeft());
    }
    mainForm.show();
    return QApplication::exec();
}

void TApplication::Dispatch(TObject* sender, const TNotifyEvent& handler)
{
    dispatch_.Dispatch(sender, handler);
}

void TApplication::SetFailureDisplay(const FailureDisplay& display)
{
    dispatch_.SetFailureDisplay([display](const std::string& title, const std::string& text) {
        display(QString::fromStdString(title), QString::fromStdString(text));
    });
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    TForm& adopted = *form;
    forms_.push_back(std::move(form));
    Dispatch(&adopted, adopted.OnCreate);
}
