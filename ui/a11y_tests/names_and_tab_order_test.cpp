// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of every control of the window and of the
// failure box, and the order in which Tab visits the controls of each page.

#include "screen_reader.h"

#include "demo/tests/window_under_test.h"
#include "faces/qt/failure_box.h"
#include "faces/qt/tests/control_tree.h"
#include "faces/qt/tests/widget_test_main.h"
#include "controls/tcontrol.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/qt/widget_of.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

// Tab presses enough to go round any page twice.
constexpr int MostTabPresses = 16;

[[nodiscard]] QString FocusName()
{
    const QWidget* const focused = QApplication::focusWidget();
    if (focused == nullptr)
        return {};
    return focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                           : focused->objectName();
}

} // namespace

class NamesAndTabOrderTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsReadByItsGermanName_data();
    void everyControlIsReadByItsGermanName();
    void noControlIsReadEmptyOrByItsGroupsName();
    void tabVisitsThePageInOrder_data();
    void tabVisitsThePageInOrder();
    void failureBoxIsReadWithItsMessage();
};

void NamesAndTabOrderTest::everyControlIsReadByItsGermanName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const auto row = [](const char* control, const char* name) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(name);
    };
    row("btnNeu", "Neu");
    row("tab_Empfanger1", "Empfänger");
    row("tab_Absender", "Absender");
    row("tab_Empfanger2", "Empfänger");
    row("tab_Extra", "Extra");
    row("gbx_Schritt1", " Schritt 1 ");
    row("Panel1", "Schlüssel");
    row("btn_pqEn", "Schlüssel festlegen");
    row("lblMerken", "(MERKEN!)");
    row("btn_Kontakt", "Kontakt aufnehmen ( E und n übermitteln )");
    row("gbx_Schritt2", " Schritt 2 ");
    row("memo_Klartext", "Klartext");
    row("btn_Dezimalblock", "Klartext zu Dezimalkette");
    row("btn_Teilen", "Dezimalkette zerteilen (B)");
    row("btn_Verschlusseln", "Blöcke chiffrieren (C)");
    row("btn_Senden", "chiffrierte Nachricht (C) senden");
    row("gbx_Livestream1", " Livestream ");
    row("gbx_Schritt3", " Schritt 3 ");
    row("stx_Blocke", "empfangene Chiffre: leer");
    row("edtD2", "Privater Schlüssel D");
    row("btn_Entschlusseln", "Blöcke Dechiffrieren");
    row("btn_Klartext", "Dezimalblöcke zu Klartext");
    row("gbx_Livestream2", " Livestream ");
    row("lblDechiffre", "dechiffrierte Blöcke: leer");
    row("mem_Klartext2", "entschlüsselter Klartext");
    row("Edit1", "Webadresse");
    row("Edit2", "E-Mail-Adresse");
}

void NamesAndTabOrderTest::everyControlIsReadByItsGermanName()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    WindowUnderTest window;
    QWidget* const widget = WidgetOf(&window.Form())->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(ReadName(widget), name);
}

// An empty label would borrow the caption of its group box, and a text box
// without a name of its own too; every control the user meets says what it is.
void NamesAndTabOrderTest::noControlIsReadEmptyOrByItsGroupsName()
{
    WindowUnderTest window;
    TForm1& f = window.Form();
    for (TLabel* label : LabelsIn(f))
        label->SetVisible(true);
    f.mem_Klartext2->SetVisible(true);
    QStringList faults;
    for (QWidget* widget : WidgetOf(&f)->findChildren<QWidget*>()) {
        // The page control is read through its tabs.
        if (dynamic_cast<const ControlWidget*>(widget) == nullptr || widget == WidgetOf(f.PageControl1))
            continue;
        const QString name = ReadName(widget);
        const auto* group = qobject_cast<const QGroupBox*>(widget->parentWidget());
        if (name.trimmed().isEmpty() || (group != nullptr && name == group->title()))
            faults << widget->objectName() + QStringLiteral(" reads '") + name + u'\'';
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void NamesAndTabOrderTest::tabVisitsThePageInOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("Empfänger, key") << 0 << QStringList{"btn_pqEn", "btn_Kontakt", "btnNeu"};
    QTest::newRow("Absender") << 1
                              << QStringList{"memo_Klartext", "btn_Dezimalblock", "btn_Teilen",
                                             "btn_Verschlusseln", "btn_Senden", "btnNeu"};
    QTest::newRow("Empfänger, decoding")
        << 2 << QStringList{"edtD2", "btn_Entschlusseln", "btn_Klartext", "mem_Klartext2", "btnNeu"};
    QTest::newRow("Extra") << 3 << QStringList{"Edit2", "Edit1", "btnNeu"};
}

// Every control of the page enabled and shown, Tab goes round from the tabs:
// the page's controls in their order, then "&Neu", then the tabs again.
void NamesAndTabOrderTest::tabVisitsThePageInOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);

    WindowUnderTest window;
    TForm1& f = window.Form();
    f.PageControl1->SetActivePage(f.PageControl1->Page(page));
    for (QWidget* widget : WidgetOf(&f)->findChildren<QWidget*>()) {
        if (TControl* const control = ControlWidget::ControlOf(widget))
            control->SetEnabled(true);
    }
    f.mem_Klartext2->SetVisible(true);
    auto* const tabs = WidgetOf(f.PageControl1)->findChild<QTabBar*>();
    tabs->setFocus(Qt::TabFocusReason);

    QStringList visited;
    for (int press = 0; press < MostTabPresses; ++press) {
        QTest::keyClick(KeyTarget(WidgetOf(&f)), Qt::Key_Tab);
        if (QApplication::focusWidget() == tabs)
            break;
        visited << FocusName();
    }
    QCOMPARE(visited, order);
    QCOMPARE(QApplication::focusWidget(), tabs);
}

// The box is an alert that reads its title as its name and the message as
// its value and text; its one button reads "OK".
void NamesAndTabOrderTest::failureBoxIsReadWithItsMessage()
{
    const QString title = QStringLiteral("Rsa-chiffrierverfahren");
    const QString message = QStringLiteral("'' ist kein gültiger Integerwert.");
    QString role;
    QString name;
    QString value;
    QStringList texts;
    QTimer::singleShot(0, this, [&] {
        auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(box);
        role = accessible->role() == QAccessible::AlertMessage ? QStringLiteral("alert") : QStringLiteral("other");
        name = accessible->text(QAccessible::Name);
        value = accessible->text(QAccessible::Value);
        for (QObject* child : box->findChildren<QWidget*>()) {
            QAccessibleInterface* const childAccessible = QAccessible::queryAccessibleInterface(child);
            if (childAccessible->role() == QAccessible::StaticText || childAccessible->role() == QAccessible::Button)
                texts << childAccessible->text(QAccessible::Name);
        }
        box->accept();
    });
    ShowFailureBox(title.toStdString(), message.toStdString());

    QCOMPARE(role, QStringLiteral("alert"));
    QCOMPARE(name, title);
    QCOMPARE(value, message);
    texts.sort();
    QCOMPARE(texts, (QStringList{message, QStringLiteral("OK")}));
}

int main(int argc, char** argv)
{
    return RunWidgetTest<NamesAndTabOrderTest>(argc, argv);
}

#include "names_and_tab_order_test.moc"
