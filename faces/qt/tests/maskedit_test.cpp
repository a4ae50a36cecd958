// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_recorder.h"
#include "popup_closer.h"
#include "test_form.h"
#include "widget_test_main.h"

#include "faces/qt/widget_of.h"
#include "controls/tbutton.h"
#include "controls/tmaskedit.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"

#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <string>

namespace {

const QString Refusal =
    QStringLiteral("Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die Änderungen rückgängig zu machen.");

enum class Action { Type, Delete, Backspace, WordBackspace, Cut, Paste };

// Where the focus goes for a while and comes back from without a move into the field.
enum class Away { RecordedRefusal, RefusalInTheFailureBox, ContextMenu };

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Away)

// The masked edit for "0099;0; " on a page of a small window, driven by real keys and clicks.
class MaskEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editingRules_data();
    void editingRules();
    void pressIsRefusedWhenItWouldMoveTheFocus_data();
    void pressIsRefusedWhenItWouldMoveTheFocus();
    void tabAndEnterAreRefusedWhileRequiredPositionEmpty_data();
    void tabAndEnterAreRefusedWhileRequiredPositionEmpty();
    void escapeRestoresContentOfTheMoveIn_data();
    void escapeRestoresContentOfTheMoveIn();
    void setFocusInAStepIsRefusedAndEndsTheStep();
    void tabClickOnOtherPageIsRefused();
    void programPageChangeDropsRefusedChange();
    void acceleratorRunsResetWhileFieldRefuses();
    void completeContentLetsFocusGo();
    void setTextClearsMarkAndRaisesChangeOnlyOnDifference();
    void clickRaisesOnClickOnRelease();

private:
    // Sets the content, then puts the focus into the field by Shift+Tab from
    // the button after it, as a user moves in; counts changes from there.
    void MoveInto(const std::string& content);

    std::unique_ptr<TestForm> form_;
    std::unique_ptr<FailureRecorder> failures_;
    int changes_ = 0;
    int secondButtonClicks_ = 0;
};

void MaskEditTest::init()
{
    failures_ = std::make_unique<FailureRecorder>();
    form_ = std::make_unique<TestForm>();
    changes_ = 0;
    secondButtonClicks_ = 0;
    form_->MaskEdit->OnChange = [this](TObject*) { ++changes_; };
    form_->SecondButton->OnClick = [this](TObject*) { ++secondButtonClicks_; };
    form_->Pages->SetActivePage(form_->SecondPage);
    QVERIFY(form_->ShowActive());
}

void MaskEditTest::cleanup()
{
    form_.reset();
    failures_.reset();
}

void MaskEditTest::MoveInto(const std::string& content)
{
    form_->MaskEdit->SetText(content);
    WidgetOf(form_->SecondButton)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(WidgetOf(form_->SecondButton), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(WidgetOf(form_->MaskEdit)->hasFocus());
    changes_ = 0;
}

void MaskEditTest::editingRules_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("changes");

    // Rule 1: four positions, blank while empty.
    QTest::newRow("empty field shows four blanks") << "" << 0 << 0 << Action::Type << "" << "    " << "" << 0 << 0;
    // Rule 2: overwrite at the cursor, digits only.
    QTest::newRow("digits fill from the cursor") << "" << 0 << 0 << Action::Type << "123" << "123 " << "123" << 3 << 3;
    QTest::newRow("digit overwrites, cursor moves on") << "1234" << 1 << 0 << Action::Type << "9" << "1934" << "1934" << 2 << 1;
    QTest::newRow("letter is refused") << "12" << 2 << 0 << Action::Type << "a" << "12  " << "12" << 2 << 0;
    QTest::newRow("blank is refused") << "12" << 2 << 0 << Action::Type << " " << "12  " << "12" << 2 << 0;
    QTest::newRow("no position after the fourth") << "1234" << 4 << 0 << Action::Type << "5" << "1234" << "1234" << 4 << 0;
    // Rule 3: a digit over several selected positions empties them first.
    QTest::newRow("digit replaces whole selection") << "1234" << 0 << 4 << Action::Type << "7" << "7   " << "7" << 1 << 1;
    QTest::newRow("digit replaces inner selection") << "1234" << 1 << 2 << Action::Type << "7" << "17 4" << "17 4" << 2 << 1;
    // Rule 4: deleting empties positions, nothing moves along.
    QTest::newRow("delete empties at cursor") << "1234" << 1 << 0 << Action::Delete << "" << "1 34" << "1 34" << 1 << 1;
    QTest::newRow("backspace empties before cursor") << "1234" << 3 << 0 << Action::Backspace << "" << "12 4" << "12 4" << 2 << 1;
    QTest::newRow("ctrl+backspace empties one position too") << "1234" << 2 << 0 << Action::WordBackspace << "" << "1 34" << "1 34" << 1 << 1;
    QTest::newRow("delete empties selection") << "1234" << 1 << 2 << Action::Delete << "" << "1  4" << "1  4" << 1 << 1;
    QTest::newRow("cut empties selection") << "1234" << 2 << 2 << Action::Cut << "" << "12  " << "12" << 2 << 1;
    // Rule 5: a paste goes in character by character under rule 2.
    QTest::newRow("paste digits from cursor") << "" << 0 << 0 << Action::Paste << "4711" << "4711" << "4711" << 4 << 1;
    QTest::newRow("paste skips what is no digit") << "" << 0 << 0 << Action::Paste << "2a3" << "23  " << "23" << 2 << 1;
    QTest::newRow("paste stops at the fourth position") << "12" << 2 << 0 << Action::Paste << "345" << "1234" << "1234" << 4 << 1;
    // Rule 6: trailing empty positions are not part of Text, an inner one is.
    QTest::newRow("inner empty position stays a blank") << "12" << 3 << 0 << Action::Type << "4" << "12 4" << "12 4" << 4 << 1;
}

void MaskEditTest::editingRules()
{
    QFETCH(QString, start);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(Action, action);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, changes);

    const TMaskEdit& edit = *form_->MaskEdit;
    MoveInto(start.toStdString());
    if (selectionLength > 0) {
        WidgetOf(&edit)->setSelection(selectionStart, selectionLength);
    } else {
        WidgetOf(&edit)->setCursorPosition(selectionStart);
    }
    const QString before = WidgetOf(&edit)->text();

    switch (action) {
    case Action::Type:
        QTest::keyClicks(WidgetOf(&edit), typed);
        break;
    case Action::Delete:
        QTest::keyClick(WidgetOf(&edit), Qt::Key_Delete);
        break;
    case Action::Backspace:
        QTest::keyClick(WidgetOf(&edit), Qt::Key_Backspace);
        break;
    case Action::WordBackspace:
        QTest::keyClick(WidgetOf(&edit), Qt::Key_Backspace, Qt::ControlModifier);
        break;
    case Action::Cut:
        QTest::keySequence(WidgetOf(&edit), QKeySequence::Cut);
        QCOMPARE(QApplication::clipboard()->text(), before.mid(selectionStart, selectionLength));
        break;
    case Action::Paste:
        QApplication::clipboard()->setText(typed);
        QTest::keySequence(WidgetOf(&edit), QKeySequence::Paste);
        break;
    }

    QCOMPARE(WidgetOf(&edit)->text(), shown);
    QCOMPARE(QString::fromStdString(edit.Text()), text);
    QCOMPARE(WidgetOf(&edit)->cursorPosition(), cursor);
    QCOMPARE(edit.Modified(), shown != before);
    QCOMPARE(changes_, changes);
}

void MaskEditTest::pressIsRefusedWhenItWouldMoveTheFocus_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("refusals");

    QTest::newRow("click on a button") << "SecondButton" << false << false << 1;
    // Qt delivers a press and a double-click event, and gives the focus on
    // both; each is refused.
    QTest::newRow("double-click on a button") << "SecondButton" << false << true << 2;
    // Presses that move no focus pass without a check.
    QTest::newRow("click on a disabled button") << "SecondButton" << true << false << 0;
    QTest::newRow("click on the page") << "SecondPage" << false << false << 0;
    QTest::newRow("click into the field") << "MaskEdit" << false << false << 0;
}

void MaskEditTest::pressIsRefusedWhenItWouldMoveTheFocus()
{
    QFETCH(QString, pressed);
    QFETCH(bool, disabled);
    QFETCH(bool, doubleClick);
    QFETCH(int, refusals);

    const TMaskEdit& edit = *form_->MaskEdit;
    MoveInto("");
    QTest::keyClicks(WidgetOf(&edit), "1");
    form_->SecondButton->SetEnabled(!disabled);

    // As the window system delivers the presses to the window; the page is
    // pressed in its empty lower right corner.
    QWidget* const target = WidgetOf(form_.get())->findChild<QWidget*>(pressed);
    const QPoint inTarget = target == WidgetOf(form_->SecondPage) ? target->rect().bottomRight() - QPoint(10, 10)
                                                        : target->rect().center();
    const QPoint point = target->mapTo(WidgetOf(form_.get()), inTarget);
    if (doubleClick) {
        QTest::mouseDClick(WidgetOf(form_.get())->windowHandle(), Qt::LeftButton, {}, point);
    } else {
        QTest::mouseClick(WidgetOf(form_.get())->windowHandle(), Qt::LeftButton, {}, point);
    }

    QCOMPARE(secondButtonClicks_, 0);
    QVERIFY(WidgetOf(&edit)->hasFocus());
    QCOMPARE(failures_->Texts(), QStringList(refusals, Refusal));
    if (refusals > 0) {
        QCOMPARE(failures_->Titles().front(), QString::fromStdString(TApplication::Instance().Title()));
        QCOMPARE(WidgetOf(&edit)->cursorPosition(), 1);
    }
}

void MaskEditTest::tabAndEnterAreRefusedWhileRequiredPositionEmpty_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("cursor");

    QTest::newRow("tab after one digit") << "1" << int(Qt::Key_Tab) << 1 << 1;
    QTest::newRow("enter after one digit") << "1" << int(Qt::Key_Return) << 1 << 1;
    QTest::newRow("tab with position 1 emptied") << "12\b\b" << int(Qt::Key_Tab) << 1 << 0;
    QTest::newRow("tab after two digits passes") << "12" << int(Qt::Key_Tab) << 0 << -1;
    QTest::newRow("tab without a change passes") << "" << int(Qt::Key_Tab) << 0 << -1;
}

void MaskEditTest::tabAndEnterAreRefusedWhileRequiredPositionEmpty()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, refusals);
    QFETCH(int, cursor);

    const TMaskEdit& edit = *form_->MaskEdit;
    MoveInto("");
    WidgetOf(&edit)->setCursorPosition(0);
    for (const QChar character : typed) {
        if (character == u'\b') {
            QTest::keyClick(WidgetOf(&edit), Qt::Key_Backspace);
        } else {
            QTest::keyClick(WidgetOf(&edit), character.toLatin1());
        }
    }
    QTest::keyClick(WidgetOf(&edit), static_cast<Qt::Key>(key));

    QCOMPARE(failures_->Texts().size(), refusals);
    if (refusals > 0) {
        QCOMPARE(failures_->Texts().front(), Refusal);
        QVERIFY(WidgetOf(&edit)->hasFocus());
        QCOMPARE(WidgetOf(&edit)->cursorPosition(), cursor);
    } else if (key == Qt::Key_Tab) {
        QVERIFY(WidgetOf(form_->SecondButton)->hasFocus());
    }
}

void MaskEditTest::escapeRestoresContentOfTheMoveIn_data()
{
    QTest::addColumn<Away>("away");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("refusal, recorded") << Away::RecordedRefusal << QStringList{Refusal};
    // The box takes the focus from the window and gives it back when it closes.
    QTest::newRow("refusal in the failure box") << Away::RefusalInTheFailureBox << QStringList{Refusal};
    QTest::newRow("context menu") << Away::ContextMenu << QStringList();
}

void MaskEditTest::escapeRestoresContentOfTheMoveIn()
{
    QFETCH(Away, away);
    QFETCH(QStringList, shown);

    const TMaskEdit& edit = *form_->MaskEdit;
    MoveInto("4711");
    WidgetOf(&edit)->setCursorPosition(0);
    QTest::keyClick(WidgetOf(&edit), Qt::Key_Delete);
    const PopupCloser closer;
    if (away == Away::RefusalInTheFailureBox) {
        failures_.reset();
    }
    if (away == Away::ContextMenu) {
        // Through the window, where Qt makes a right click a context menu.
        QTest::mouseClick(WidgetOf(form_.get())->windowHandle(), Qt::RightButton, {}, WidgetOf(&edit)->mapTo(WidgetOf(form_.get()), QPoint(10, 10)));
    } else {
        QTest::mouseClick(WidgetOf(form_->SecondButton), Qt::LeftButton);
    }
    QCOMPARE(failures_ ? failures_->Texts() : closer.BoxTexts(), shown);
    // The window system hands the window back its activation when the box
    // closes; the offscreen platform leaves that to the test.
    WidgetOf(form_.get())->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(WidgetOf(form_.get())));
    QVERIFY(WidgetOf(&edit)->hasFocus());
    QCOMPARE(secondButtonClicks_, 0);

    // The focus came back; Esc still goes back to the move-in.
    QTest::keyClick(WidgetOf(&edit), Qt::Key_Escape);

    QCOMPARE(edit.Text(), std::string("4711"));
    QVERIFY(!edit.Modified());
    QCOMPARE(changes_, 2);
    QTest::mouseClick(WidgetOf(form_->SecondButton), Qt::LeftButton);
    QCOMPARE(secondButtonClicks_, 1);
    QCOMPARE(failures_ ? failures_->Texts() : closer.BoxTexts(), shown);
}

void MaskEditTest::setFocusInAStepIsRefusedAndEndsTheStep()
{
    const TMaskEdit& edit = *form_->MaskEdit;
    MoveInto("");
    QTest::keyClicks(WidgetOf(&edit), "1");
    bool stepRanOn = false;

    TApplication::Instance().Dispatch(nullptr, [&](TObject*) {
        form_->SecondButton->SetFocus();
        stepRanOn = true;
    });

    QVERIFY(!stepRanOn);
    QCOMPARE(failures_->Texts(), QStringList{Refusal});
    QVERIFY(WidgetOf(&edit)->hasFocus());
    QVERIFY(edit.Modified());
}

void MaskEditTest::tabClickOnOtherPageIsRefused()
{
    const TMaskEdit& edit = *form_->MaskEdit;
    MoveInto("");
    QTest::keyClicks(WidgetOf(&edit), "1");
    QTabBar* const tabs = WidgetOf(form_->Pages)->findChild<QTabBar*>();

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QTest::keyClick(WidgetOf(&edit), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(WidgetOf(&edit), Qt::Key_E, Qt::AltModifier);

    QCOMPARE(failures_->Texts(), QStringList({Refusal, Refusal, Refusal}));
    QCOMPARE(form_->Pages->ActivePage(), form_->SecondPage);
    QVERIFY(WidgetOf(&edit)->hasFocus());
}

void MaskEditTest::programPageChangeDropsRefusedChange()
{
    const TMaskEdit& edit = *form_->MaskEdit;
    MoveInto("");
    QTest::keyClicks(WidgetOf(&edit), "1");

    form_->Pages->SetActivePage(form_->FirstPage);

    QVERIFY(failures_->Texts().isEmpty());
    QCOMPARE(form_->Pages->ActivePage(), form_->FirstPage);
    QCOMPARE(edit.Text(), std::string());
    QVERIFY(!edit.Modified());
    QCOMPARE(changes_, 2);
    QVERIFY(WidgetOf(form_->FirstButton)->hasFocus());
}

void MaskEditTest::acceleratorRunsResetWhileFieldRefuses()
{
    TMaskEdit& edit = *form_->MaskEdit;
    // Shaped like the program's reset: page 1 first, later the field is disabled and emptied.
    form_->NewButton->OnClick = [this, &edit](TObject*) {
        form_->Pages->SetActivePage(form_->FirstPage);
        edit.SetEnabled(false);
        edit.SetText("");
    };
    MoveInto("");
    QTest::keyClicks(WidgetOf(&edit), "1");

    QTest::keyClick(WidgetOf(&edit), Qt::Key_N, Qt::AltModifier);

    // At once: the accelerator clicks as the mouse does.
    QCOMPARE(form_->Pages->ActivePage(), form_->FirstPage);
    QVERIFY(failures_->Texts().isEmpty());
    QCOMPARE(edit.Text(), std::string());
    QVERIFY(!edit.Modified());
    QVERIFY(!edit.Enabled());
}

void MaskEditTest::completeContentLetsFocusGo()
{
    const TMaskEdit& edit = *form_->MaskEdit;
    MoveInto("");
    QTest::keyClicks(WidgetOf(&edit), "23");

    QTest::mouseClick(WidgetOf(form_->SecondButton), Qt::LeftButton);

    QVERIFY(failures_->Texts().isEmpty());
    QCOMPARE(secondButtonClicks_, 1);
    QCOMPARE(edit.Text(), std::string("23"));
}

void MaskEditTest::setTextClearsMarkAndRaisesChangeOnlyOnDifference()
{
    TMaskEdit& edit = *form_->MaskEdit;
    MoveInto("");
    QTest::keyClicks(WidgetOf(&edit), "1");
    QVERIFY(edit.Modified());
    std::string seenInHandler;
    edit.OnChange = [&](TObject*) { seenInHandler = edit.Text(); };

    edit.SetText("1");
    QVERIFY(!edit.Modified());
    QCOMPARE(seenInHandler, std::string());
    edit.SetText("");
    QCOMPARE(seenInHandler, std::string());
    edit.SetText("12");
    QCOMPARE(seenInHandler, std::string("12"));
}

void MaskEditTest::clickRaisesOnClickOnRelease()
{
    TMaskEdit& edit = *form_->MaskEdit;
    edit.SetText("4711");
    int clicks = 0;
    edit.OnClick = [&](TObject*) {
        ++clicks;
        edit.SelectAll();
    };

    QTest::mousePress(WidgetOf(&edit), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 0);
    QTest::mouseRelease(WidgetOf(&edit), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 1);
    QTest::keyClicks(WidgetOf(&edit), "5");
    QCOMPARE(edit.Text(), std::string("5"));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<MaskEditTest>(argc, argv);
}

#include "maskedit_test.moc"
