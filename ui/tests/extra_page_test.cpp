// SPDX-License-Identifier: GPL-3.0-or-later
// The Extra page: nothing the walk-through or the reset does changes it.

#include "look_window.h"

#include "controls/tapplication.h"
#include "controls/tbutton.h"
#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "controls/tpagecontrol.h"
#include "controls/ttabsheet.h"
#include "faces/qt/qt_application.h"
#include "faces/qt/wrapped_caption.h"
#include "ui/tform1.h"
#include "faces/qt/widget_of.h"

#include <QApplication>
#include <QTest>

#include <memory>

class ExtraPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void looksTheSameThroughAWalkThrough();
    void resetLeavesTypedAddresses();
    void showsOneAmpersand();

private:
    // The Extra page as drawn when it is in front, without a focus mark.
    QImage ExtraPage();
    void Click(QWidget& widget);

    std::unique_ptr<LookWindow> window_;
};

void ExtraPageTest::initTestCase()
{
    window_ = std::make_unique<LookWindow>();
}

QImage ExtraPageTest::ExtraPage()
{
    TForm1& form = window_->Form();
    TTabSheet* const front = form.PageControl1->ActivePage();
    form.PageControl1->SetActivePage(form.tab_Extra);
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const QImage image = WidgetOf(form.tab_Extra)->grab().toImage();
    form.PageControl1->SetActivePage(front);
    return image;
}

void ExtraPageTest::Click(QWidget& widget)
{
    QVERIFY2(widget.isVisible() && widget.isEnabled(), qPrintable(widget.objectName()));
    QTest::mouseClick(&widget, Qt::LeftButton);
}

void ExtraPageTest::looksTheSameThroughAWalkThrough()
{
    const TForm1& form = window_->Form();
    const QImage atStart = ExtraPage();

    Click(*WidgetOf(form.btn_pqEn));
    Click(*WidgetOf(form.btn_Kontakt));
    QTest::keyClicks(WidgetOf(form.memo_Klartext), QStringLiteral("Hallo Welt!"));
    Click(*WidgetOf(form.btn_Dezimalblock));
    Click(*WidgetOf(form.btn_Teilen));
    Click(*WidgetOf(form.btn_Verschlusseln));
    QCOMPARE(ExtraPage(), atStart);

    Click(*WidgetOf(form.btn_Senden));
    Click(*WidgetOf(form.edtD2));
    QTest::keyClicks(WidgetOf(form.edtD2), QString::fromStdString(form.lblD->Caption()));
    Click(*WidgetOf(form.btn_Entschlusseln));
    Click(*WidgetOf(form.btn_Klartext));
    QCOMPARE(form.mem_Klartext2->Text(), std::string("Hallo Welt!"));
    QCOMPARE(ExtraPage(), atStart);

    Click(*WidgetOf(form.btnNeu));
    QCOMPARE(ExtraPage(), atStart);
}

void ExtraPageTest::resetLeavesTypedAddresses()
{
    TForm1& form = window_->Form();
    form.PageControl1->SetActivePage(form.tab_Extra);
    for (const TEdit* edit : {form.Edit1, form.Edit2}) {
        // Keys go where the focus is.
        WidgetOf(edit)->setFocus(Qt::OtherFocusReason);
        WidgetOf(edit)->selectAll();
        QTest::keyClicks(WidgetOf(edit), QStringLiteral("getippt"));
    }
    Click(*WidgetOf(form.btnNeu));
    QCOMPARE(form.Edit1->Text(), std::string("getippt"));
    QCOMPARE(form.Edit2->Text(), std::string("getippt"));
}

void ExtraPageTest::showsOneAmpersand()
{
    QVERIFY(WidgetOf(&window_->Label("Label55"))->Layout().ShownText().contains(
        QStringLiteral("Algorithmus & Primfaktorzerlegung")));
}

int main(int argc, char** argv)
{
    TApplication application(MakeQtApplicationFace(argc, argv));
    ExtraPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "extra_page_test.moc"
