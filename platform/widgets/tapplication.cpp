// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tapplication.h"

#include "platform/failure.h"
#include "platform/widgets/application_title.h"
#include "platform/widgets/deferred_qt_update.h"
#include "platform/widgets/failure_box.h"
#include "platform/widgets/failure_box_text.h"
#include "platform/widgets/focus_gate_application.h"
#include "platform/widgets/tform.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>

#include <exception>

namespace {

// Ties Qt's application, the forms and the failure display together. The constructor publishes the
// object here, so that controls reach Dispatch through Instance without being handed a reference.
// Forms enter through AdoptForm, and Run shows the first one and starts the event loop. Exceptions
// from handlers end in Dispatch, which turns them into a call of ShowFailure.
TApplication* instance = nullptr;

} // namespace

// Qt's application is declared first and so is built first; applicationFilePath needs it.
TApplication::TApplication(int& argc, char** argv)
    : qtApplication_(std::make_unique<FocusGateApplication>(argc, argv))
    , title_(ApplicationTitle(QCoreApplication::applicationFilePath()))
    , failureDisplay_(ShowFailureBox)
{
    instance = this;
}

TApplication::~TApplication()
{
    // Forms are widgets and must go while Qt's application lives; clearing them here also keeps
    // Instance valid for their destructors.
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
    // If the load fails, Qt keeps its built-in texts. The translator is a member because Qt only
    // refers to it.
    if (translator_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator_);
    }
}

const QString& TApplication::Title() const
{
    return title_;
}

int TApplication::Run()
{
    if (forms_.empty()) {
        return 0;
    }
    TForm& mainForm = *forms_.front();
    if (const QScreen* const screen = QGuiApplication::primaryScreen()) {
        // The frame is centred, not the client area, because move takes the frame's top-left
        // corner.
        QRect frame = mainForm.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        mainForm.move(frame.topLeft());
    }
    mainForm.show();
    return QApplication::exec();
}

void TApplication::Dispatch(TObject* sender, const TNotifyEvent& handler)
{
    if (!handler) {
        return;
    }
    // The batch ends before a catch block runs. In a nested dispatch the outer batch is still
    // open, so ShowFailure applies the updates itself.
    try {
        // The controls bring Qt up to date once, when the handler ends.
        const QtUpdateBatch batch;
        handler(sender);
    } catch (const Failure& failure) {
        ShowFailure(QString::fromUtf8(failure.what()));
    } catch (const std::exception&) {
        ShowFailure(QStringLiteral("Bei der Ausführung ist ein unerwarteter Fehler aufgetreten"));
    }
}

void TApplication::ShowFailure(const QString& message)
{
    // The window shows the state the failure left before the box appears.
    ApplyDeferredQtUpdates();
    // A grab left in place would keep mouse input from the box.
    if (QWidget* const grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    failureDisplay_(title_, FailureBoxText(message));
}

void TApplication::SetFailureDisplay(FailureDisplay display)
{
    failureDisplay_ = std::move(display);
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form)
{
    TForm& adopted = *form;
    // Kept before OnCreate runs, so the form survives a failure there and CreateForm's reference
    // stays valid.
    forms_.push_back(std::move(form));
    Dispatch(&adopted, adopted.OnCreate);
}
