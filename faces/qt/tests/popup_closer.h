// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTimer>

// While it lives, closes what an action opens over the window as soon as the
// action waits in it: the failure box with its OK button, a popup menu with
// Esc. Keeps the texts of the boxes it closed.
class PopupCloser {
public:
    PopupCloser();
    PopupCloser(const PopupCloser&) = delete;
    PopupCloser& operator=(const PopupCloser&) = delete;

    [[nodiscard]] const QStringList& BoxTexts() const;

private:
    void CloseWhatIsOpen();

    QTimer timer_;
    QStringList boxTexts_;
};
