// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tobject.h"

#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QApplication;
class QWidget;
class TForm;

// The application object: owns Qt's application, the forms and the one
// dispatch through which every event reaches a handler.
class TApplication : public TObject {
public:
    // Shows a failure; the default shows the modal failure box.
    using FailureDisplay = std::function<void(const QString& title, const QString& text)>;

    TApplication(int& argc, char** argv);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The one application object; it must exist.
    [[nodiscard]] static TApplication& Instance();

    // Loads Qt's German texts for its own dialogs and menus.
    void Initialize();

    // The program file's name after the last path separator and before the
    // first dot, every letter after the first in lower case.
    [[nodiscard]] const QString& Title() const;

    // Builds a form, runs its OnCreate and keeps it; the first form is the main window.
    template <class Form, class... Args>
    Form& CreateForm(Args&&... args)
    {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& created = *form;
        AdoptForm(std::move(form));
        return created;
    }

    // Shows the main window centred on the desktop and handles events until it closes.
    int Run();

    // Runs a handler; a failure it raises ends it and is shown.
    void Dispatch(TObject* sender, const TNotifyEvent& handler);

    // Shows a failure's message the way the failure box does.
    void ShowFailure(const QString& message);

    void SetFailureDisplay(FailureDisplay display);

private:
    void AdoptForm(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> qtApplication_;
    QTranslator translator_;
    QString title_;
    FailureDisplay failureDisplay_;
    std::vector<std::unique_ptr<TForm>> forms_;
};
