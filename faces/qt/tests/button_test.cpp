// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_form.h"
#include "widget_test_main.h"

#include "faces/qt/widget_of.h"
#include "controls/tbutton.h"

#include <QApplication>
#include <QTest>

namespace {

enum class Trigger { MouseClick, Space, Enter, Accelerator };

} // namespace

Q_DECLARE_METATYPE(Trigger)

// The ways a button's OnClick comes, and that a disabled button gets none.
class ButtonTest : public QObject {
    Q_OBJECT

private slots:
    void onClick_data();
    void onClick();
    void lastMarkIsTheAccelerator_data();
    void lastMarkIsTheAccelerator();
    void clickNeedsTheReleaseOverTheButton_data();
    void clickNeedsTheReleaseOverTheButton();
};

void ButtonTest::onClick_data()
{
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<bool>("enabled");

    for (const bool enabled : {true, false}) {
        const char* const state = enabled ? "enabled" : "disabled";
        QTest::addRow("%s, mouse click", state) << Trigger::MouseClick << enabled;
        QTest::addRow("%s, space", state) << Trigger::Space << enabled;
        QTest::addRow("%s, enter", state) << Trigger::Enter << enabled;
        QTest::addRow("%s, alt+n", state) << Trigger::Accelerator << enabled;
    }
}

void ButtonTest::onClick()
{
    QFETCH(Trigger, trigger);
    QFETCH(bool, enabled);

    TestForm form;
    QVERIFY(form.ShowActive());
    TButton& button = *form.NewButton;
    int clicks = 0;
    TObject* sender = nullptr;
    button.OnClick = [&](TObject* from) {
        ++clicks;
        sender = from;
    };
    WidgetOf(&button)->setFocus(Qt::OtherFocusReason);
    button.SetEnabled(enabled);

    switch (trigger) {
    case Trigger::MouseClick:
        QTest::mouseClick(WidgetOf(&button), Qt::LeftButton);
        break;
    case Trigger::Space:
        QTest::keyClick(WidgetOf(&button), Qt::Key_Space);
        break;
    case Trigger::Enter:
        QTest::keyClick(WidgetOf(&button), Qt::Key_Return);
        break;
    case Trigger::Accelerator:
        WidgetOf(form.FirstButton)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(WidgetOf(&form), Qt::Key_N, Qt::AltModifier);
        break;
    }

    if (enabled) {
        // At once, before any other input: the accelerator too, as Qt's own
        // shows the button pressed for a while before it clicks.
        QCOMPARE(clicks, 1);
        QCOMPARE(sender, &button);
    } else {
        QTest::qWait(200);
        QCOMPARE(clicks, 0);
    }
}

void ButtonTest::lastMarkIsTheAccelerator_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");

    QTest::newRow("alt+n, the last mark") << int(Qt::Key_N) << 1;
    QTest::newRow("alt+a, the first mark") << int(Qt::Key_A) << 0;
}

void ButtonTest::lastMarkIsTheAccelerator()
{
    QFETCH(int, key);
    QFETCH(int, clicks);

    TestForm form;
    QVERIFY(form.ShowActive());
    TButton& button = *form.NewButton;
    button.SetCaption("&Alt&neu");
    int clicked = 0;
    button.OnClick = [&](TObject*) { ++clicked; };
    // The mark Qt underlines is the one that counts.
    QCOMPARE(QKeySequence::mnemonic(WidgetOf(&button)->text()), QKeySequence(Qt::AltModifier | Qt::Key_N));

    WidgetOf(form.FirstButton)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(WidgetOf(&form), static_cast<Qt::Key>(key), Qt::AltModifier);
    QCOMPARE(clicked, clicks);
}

void ButtonTest::clickNeedsTheReleaseOverTheButton_data()
{
    QTest::addColumn<bool>("offAndBack");
    QTest::addColumn<bool>("releasedOverIt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("released over it") << false << true << 1;
    QTest::newRow("dragged onto another button") << false << false << 0;
    QTest::newRow("dragged off and back") << true << true << 1;
}

void ButtonTest::clickNeedsTheReleaseOverTheButton()
{
    QFETCH(bool, offAndBack);
    QFETCH(bool, releasedOverIt);
    QFETCH(int, clicks);

    TestForm form;
    QVERIFY(form.ShowActive());
    QStringList clicked;
    form.NewButton->OnClick = [&](TObject*) { clicked << QStringLiteral("NewButton"); };
    form.FirstButton->OnClick = [&](TObject*) { clicked << QStringLiteral("FirstButton"); };
    QWidget* const pressed = WidgetOf(form.NewButton);
    const QWidget* const other = WidgetOf(form.FirstButton);
    const QPoint overIt = pressed->rect().center();
    const QPoint overOther = pressed->mapFrom(pressed->window(), other->mapTo(other->window(), other->rect().center()));

    QTest::mousePress(pressed, Qt::LeftButton, {}, overIt);
    QTest::mouseMove(pressed, overOther);
    if (offAndBack) {
        QTest::mouseMove(pressed, overIt);
    }
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, releasedOverIt ? overIt : overOther);

    QCOMPARE(clicked, QStringList(clicks, QStringLiteral("NewButton")));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<ButtonTest>(argc, argv);
}

#include "button_test.moc"
