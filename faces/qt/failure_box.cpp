// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/failure_box.h"

#include "controls/failure_box_look.h"
#include "faces/qt/qt_look.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The box's font, its margins and the OK button's width. The window manager
// draws its title; the message box places the sign, the text and the button
// inside the margins as the style has it.
void ApplyFailureBoxLook(QMessageBox& box)
{
    box.setFont(QtFont(FailureBoxFont));
    box.layout()->setContentsMargins(FailureBox.margin, FailureBox.margin, FailureBox.margin, FailureBox.buttonMargin);
    box.button(QMessageBox::Ok)->setMinimumWidth(FailureBox.buttonWidth);
}

} // namespace

void ShowFailureBox(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    ApplyFailureBoxLook(box);
    box.exec();
}
