// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup_closer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// A timer polls from construction on and so also fires inside the event loop of an open menu or
// box; each tick closes at most one, a popup before a box, and keeps the box's text before
// clicking OK.
constexpr int PollMilliseconds = 5;

} // namespace

PopupCloser::PopupCloser()
{
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { CloseWhatIsOpen(); });
    timer_.start(PollMilliseconds);
}

const QStringList& PopupCloser::BoxTexts() const
{
    return boxTexts_;
}

void PopupCloser::CloseWhatIsOpen()
{
    if (QWidget* const popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
    } else if (auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxTexts_ << box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }
}
