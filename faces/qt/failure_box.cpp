// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/failure_box.h"

#include <QApplication>
#include <QMessageBox>

void ShowFailureBox(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
