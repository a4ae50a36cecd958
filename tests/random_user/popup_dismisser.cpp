// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup_dismisser.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>

namespace {

constexpr int PollMilliseconds = 5;

} // namespace

PopupDismisser::PopupDismisser(std::uint64_t seed)
    : engine_(seed)
{
    // Only what blocks an action in its own event loop is closed at once;
    // a popup that leaves the action to end stays open for the next action.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (QThread::currentThread()->loopLevel() > 0)
            Dismiss();
    });
    timer_.start(PollMilliseconds);
}

const QStringList& PopupDismisser::BoxTexts() const
{
    return boxTexts_;
}

QString PopupDismisser::Dismiss()
{
    const auto below = [this](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); };
    if (QWidget* const popup = QApplication::activePopupWidget()) {
        if (below(2) == 0) {
            QTest::keyClick(popup, Qt::Key_Escape);
            return QStringLiteral("close the popup with Esc");
        }
        const int downs = below(6);
        for (int down = 0; down < downs; ++down)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        return QStringLiteral("choose entry %1 of the popup").arg(downs);
    }
    auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        // What else holds an action in an event loop of its own is a drag of
        // selected text, which Esc ends.
        if (QThread::currentThread()->loopLevel() == 0 || QGuiApplication::focusWindow() == nullptr)
            return {};
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        return QStringLiteral("end the drag with Esc");
    }
    boxTexts_ << box->text();
    switch (below(3)) {
    case 0:
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        return QStringLiteral("click OK in the failure box");
    case 1:
        QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("close the failure box with Enter");
    default:
        QTest::keyClick(box, Qt::Key_Escape);
        return QStringLiteral("close the failure box with Esc");
    }
}
