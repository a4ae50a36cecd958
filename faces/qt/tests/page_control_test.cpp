// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_recorder.h"
#include "test_form.h"
#include "widget_test_main.h"

#include "faces/qt/widget_of.h"
#include "controls/tbutton.h"
#include "controls/tedit.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace {

[[nodiscard]] QString FocusName()
{
    const QWidget* const focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
}

} // namespace

// Page changes by keys, clicks and the program, the focus moves they make,
// and the focus operations of the controls.
class PageControlTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void userChangesPage_data();
    void userChangesPage();
    void programChangeMovesFocusOnlyFromOldPage();
    void setFocus_data();
    void setFocus();
    void disablingFocusedControlHandsFocusToWindow();
    void editBoxSelectsItsTextWhenTabBringsTheFocus_data();
    void editBoxSelectsItsTextWhenTabBringsTheFocus();

private:
    std::unique_ptr<TestForm> form_;
    std::unique_ptr<FailureRecorder> failures_;
};

void PageControlTest::init()
{
    failures_ = std::make_unique<FailureRecorder>();
    form_ = std::make_unique<TestForm>();
    QVERIFY(form_->ShowActive());
}

void PageControlTest::cleanup()
{
    form_.reset();
    failures_.reset();
}

void PageControlTest::userChangesPage_data()
{
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("startFocus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clickedTab");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");

    const int control = Qt::ControlModifier;
    const int controlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("ctrl+tab to the next page") << 0 << "FirstButton" << int(Qt::Key_Tab) << control << -1 << 1 << "MaskEdit";
    QTest::newRow("ctrl+tab wraps from last to first") << 2 << "Edit" << int(Qt::Key_Tab) << control << -1 << 0 << "FirstButton";
    QTest::newRow("ctrl+shift+tab wraps from first to last") << 0 << "Memo" << int(Qt::Key_Backtab) << controlShift << -1 << 2 << "Edit";
    QTest::newRow("ctrl+shift+tab to the previous page") << 1 << "SecondButton" << int(Qt::Key_Backtab) << controlShift << -1 << 0 << "FirstButton";
    QTest::newRow("ctrl+tab on the tabs") << 0 << "" << int(Qt::Key_Tab) << control << -1 << 1 << "";
    QTest::newRow("right arrow on the tabs") << 1 << "" << int(Qt::Key_Right) << 0 << -1 << 2 << "";
    QTest::newRow("left arrow stops on the first tab") << 0 << "" << int(Qt::Key_Left) << 0 << -1 << 0 << "";
    QTest::newRow("right arrow stops on the last tab") << 2 << "" << int(Qt::Key_Right) << 0 << -1 << 2 << "";
    QTest::newRow("tab accelerator alt+e") << 0 << "FirstButton" << int(Qt::Key_E) << int(Qt::AltModifier) << -1 << 2 << "Edit";
    // A click on a tab gives the tab row the focus, from a page or from outside the pages.
    QTest::newRow("tab click") << 0 << "Memo" << 0 << 0 << 1 << 1 << "";
    QTest::newRow("tab click from outside the pages") << 0 << "NewButton" << 0 << 0 << 2 << 2 << "";
}

void PageControlTest::userChangesPage()
{
    QFETCH(int, startPage);
    QFETCH(QString, startFocus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clickedTab);
    QFETCH(int, page);
    QFETCH(QString, focus);

    TPageControl& pages = *form_->Pages;
    QTabBar* const tabs = WidgetOf(&pages)->findChild<QTabBar*>();
    pages.SetActivePage(pages.Page(startPage));
    QWidget* const focused = startFocus.isEmpty() ? tabs : WidgetOf(form_.get())->findChild<QWidget*>(startFocus);
    focused->setFocus(Qt::OtherFocusReason);

    if (clickedTab >= 0) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(clickedTab).center());
    } else {
        QTest::keyClick(focused, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    }

    QCOMPARE(pages.ActivePage(), pages.Page(page));
    QCOMPARE(tabs->currentIndex(), page);
    QVERIFY(WidgetOf(pages.Page(page))->isVisible());
    if (focus.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(), tabs);
    } else {
        QCOMPARE(FocusName(), focus);
    }
    QVERIFY(failures_->Texts().isEmpty());
}

void PageControlTest::programChangeMovesFocusOnlyFromOldPage()
{
    form_->MaskEdit->SetEnabled(false);
    WidgetOf(form_->Memo)->setFocus(Qt::OtherFocusReason);

    form_->Pages->SetActivePage(form_->SecondPage);
    // The disabled field is passed over.
    QCOMPARE(FocusName(), QStringLiteral("SecondButton"));

    WidgetOf(form_->NewButton)->setFocus(Qt::OtherFocusReason);
    form_->Pages->SetActivePage(form_->FirstPage);
    QCOMPARE(FocusName(), QStringLiteral("NewButton"));
    QCOMPARE(form_->Pages->ActivePage(), form_->FirstPage);
}

void PageControlTest::setFocus_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("fails");

    QTest::newRow("enabled on the page in front") << "Memo" << false << false << false;
    QTest::newRow("disabled") << "Memo" << true << false << true;
    QTest::newRow("hidden") << "Memo" << false << true << true;
    QTest::newRow("on a page not in front") << "MaskEdit" << false << false << true;
}

void PageControlTest::setFocus()
{
    QFETCH(QString, target);
    QFETCH(bool, disabled);
    QFETCH(bool, hidden);
    QFETCH(bool, fails);

    TControl* const control = form_->FindControl(target.toStdString());
    QVERIFY(control != nullptr);
    control->SetEnabled(!disabled);
    control->SetVisible(!hidden);
    WidgetOf(form_->NewButton)->setFocus(Qt::OtherFocusReason);

    bool ran = false;
    TApplication::Instance().Dispatch(nullptr, [control, &ran](TObject*) {
        control->SetFocus();
        ran = true;
    });

    QCOMPARE(ran, !fails);
    QCOMPARE(FocusName(), fails ? QStringLiteral("NewButton") : target);
    const QStringList expected{QStringLiteral("Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten.")};
    QCOMPARE(failures_->Texts(), fails ? expected : QStringList());
}

void PageControlTest::disablingFocusedControlHandsFocusToWindow()
{
    WidgetOf(form_->Memo)->setFocus(Qt::OtherFocusReason);

    form_->Memo->SetEnabled(false);

    QCOMPARE(QApplication::focusWidget(), WidgetOf(form_.get()));
    QVERIFY(!form_->Memo->Enabled());
    form_->FirstPage->SetEnabled(false);
    form_->Memo->SetEnabled(true);
    QVERIFY(form_->Memo->Enabled());
    QVERIFY(!WidgetOf(form_->Memo)->isEnabled());
}

void PageControlTest::editBoxSelectsItsTextWhenTabBringsTheFocus_data()
{
    QTest::addColumn<QString>("startFocus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("selected");

    // Key 0: a click into the box, which places the cursor instead.
    QTest::newRow("tab from the tab row") << "" << int(Qt::Key_Tab) << true;
    QTest::newRow("shift+tab from the button") << "NewButton" << int(Qt::Key_Backtab) << true;
    QTest::newRow("click") << "NewButton" << 0 << false;
}

void PageControlTest::editBoxSelectsItsTextWhenTabBringsTheFocus()
{
    QFETCH(QString, startFocus);
    QFETCH(int, key);
    QFETCH(bool, selected);

    form_->Edit->SetText("Hallo");
    form_->Pages->SetActivePage(form_->ExtraPage);
    QTabBar* const tabs = WidgetOf(form_->Pages)->findChild<QTabBar*>();
    QWidget* const focused = startFocus.isEmpty() ? tabs : WidgetOf(form_.get())->findChild<QWidget*>(startFocus);
    focused->setFocus(Qt::OtherFocusReason);
    QLineEdit* const box = WidgetOf(form_->Edit);

    if (key != 0) {
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
    } else {
        QTest::mouseClick(box, Qt::LeftButton);
    }

    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), selected ? QStringLiteral("Hallo") : QString());
}

int main(int argc, char** argv)
{
    return RunWidgetTest<PageControlTest>(argc, argv);
}

#include "page_control_test.moc"
