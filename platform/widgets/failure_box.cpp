// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/failure_box.h"

#include <QApplication>
#include <QMessageBox>

// Blocks in exec until the user closes the box, which is modal over the active window.
void ShowFailureBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
