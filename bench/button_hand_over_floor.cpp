// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_hand_over_floor.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Sets up two plain buttons that copy given ones, and hands the enabled state from the first to
// the second on a click. Prepare has to run before each Click, because the click leaves the first
// button disabled and a disabled button emits no clicked signal.
QPushButton* PlainCopy(const QWidget& button, QWidget& window)
{
    const auto* const like = qobject_cast<const QAbstractButton*>(&button);
    if (like == nullptr)
        qFatal("ButtonHandOverFloor: %s is no button", qPrintable(button.objectName()));
    auto* const copy = new QPushButton(like->text(), &window);
    copy->setFont(like->font());
    // Mapped to the window, since the original's own position is relative to its parent.
    copy->setGeometry(QRect(like->mapTo(like->window(), QPoint(0, 0)), like->size()));
    return copy;
}

} // namespace

ButtonHandOverFloor::ButtonHandOverFloor(const QWidget& clicked, const QWidget& next)
    : clicked_(PlainCopy(clicked, window_))
    , next_(PlainCopy(next, window_))
{
    QObject::connect(clicked_, &QPushButton::clicked, clicked_, [this] {
        clicked_->setEnabled(false);
        next_->setEnabled(true);
    });
    window_.resize(clicked.window()->size());
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_))
        qFatal("ButtonHandOverFloor: the window was never shown");
}

void ButtonHandOverFloor::Prepare()
{
    clicked_->setEnabled(true);
    next_->setEnabled(false);
    // Handles the repaint now, so that it does not fall into the following Click.
    QCoreApplication::processEvents();
}

void ButtonHandOverFloor::Click()
{
    QTest::mouseClick(clicked_, Qt::LeftButton);
    QCoreApplication::processEvents();
}
