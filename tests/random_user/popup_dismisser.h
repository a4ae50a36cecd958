// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <random>

// Closes what opens over the window as a user would: a context menu (Esc, or
// an entry chosen with the arrow keys and Enter) and the failure box (its OK
// button, Enter or Esc), keeping the box's texts. It looks by itself while a
// user action waits for the popup or the box to close.
class PopupDismisser : public QObject {
    Q_OBJECT

public:
    explicit PopupDismisser(std::uint64_t seed);

    // The texts of the failure boxes closed so far.
    [[nodiscard]] const QStringList& BoxTexts() const;

    // Closes the popup or the box that is open and tells how; empty when none is.
    QString Dismiss();

private:
    QTimer timer_;
    std::mt19937_64 engine_;
    QStringList boxTexts_;
};
