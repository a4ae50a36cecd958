// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/deferred_view_update.h"
#include "platform/widgets/tcontrol.h"

#include <QPlainTextEdit>

#include <optional>
#include <string>

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text box. Its text holds each line break as "\r\n"; only
// characters Windows-1252 can hold enter it, and of the control characters
// only the tab and the line break. Enter starts a new line, Tab moves the
// focus on. A text set by the program reads back at once; the document
// follows as a deferred Qt update.
class TMemo : public QPlainTextEdit, public TControl, private DeferredViewUpdate {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    // The lines joined with "\r\n"; the breaks made by wrapping are not part of it.
    [[nodiscard]] std::string Text() const;
    // Replaces the whole text; runs OnChange at once when the text differs.
    void SetText(const std::string& cp1252Text);

    // The most characters the user can bring in, counted as Text counts them;
    // 0 means no limit. Typing stops at the limit, a paste inserts what fits.
    [[nodiscard]] int MaxLength() const;
    void SetMaxLength(int maxLength);

    [[nodiscard]] bool WordWrap() const;
    void SetWordWrap(bool wordWrap);

    void SetScrollBars(TScrollStyle scrollBars);

    TNotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void ApplyViewUpdate() override;
    // Inserts what InsertedUserText takes of the input: the accepted
    // characters, as far as the limit allows.
    void InsertUserText(const QString& input);
    void UserTextChanged();

    int maxLength_ = 0;
    std::string lastText_;
    // A text set by the program that the document does not show yet.
    std::optional<std::string> pendingText_;
};
