// SPDX-License-Identifier: GPL-3.0-or-later
// The Extra page: nothing the walk-through or the reset does changes it.

#include "look_window.h"

#include "platform/widgets/tapplication.h"
#include "platform/widgets/tbutton.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/tlabel.h"
#include "platform/widgets/tmaskedit.h"
#include "platform/widgets/tmemo.h"
#include "platform/widgets/tpagecontrol.h"
#include "platform/widgets/ttabsheet.h"
#include "platform/widgets/wrapped_caption.h"
#include "ui/tform1.h"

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
    const QImage image = form.tab_Extra->grab().toImage();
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
    TForm1& form = window_->Form();
    const QImage atStart = ExtraPage();

    Click(*form.btn_pqEn);
    Click(*form.btn_Kontakt);
    QTest::keyClicks(form.memo_Klartext, QStringLiteral("Hallo Welt!"));
    Click(*form.btn_Dezimalblock);
    Click(*form.btn_Teilen);
    Click(*form.btn_Verschlusseln);
    QCOMPARE(ExtraPage(), atStart);

    Click(*form.btn_Senden);
    Click(*form.edtD2);
    QTest::keyClicks(form.edtD2, QString::fromStdString(form.lblD->Caption()));
    Click(*form.btn_Entschlusseln);
    Click(*form.btn_Klartext);
    QCOMPARE(form.mem_Klartext2->Text(), std::string("Hallo Welt!"));
    QCOMPARE(ExtraPage(), atStart);

    Click(*form.btnNeu);
    QCOMPARE(ExtraPage(), atStart);
}

void ExtraPageTest::resetLeavesTypedAddresses()
{
    TForm1& form = window_->Form();
    form.PageControl1->SetActivePage(form.tab_Extra);
    for (TEdit* edit : {form.Edit1, form.Edit2}) {
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("getippt"));
    }
    Click(*form.btnNeu);
    QCOMPARE(form.Edit1->Text(), std::string("getippt"));
    QCOMPARE(form.Edit2->Text(), std::string("getippt"));
}

void ExtraPageTest::showsOneAmpersand()
{
    QVERIFY(window_->Label("Label55").Layout().ShownText().contains(
        QStringLiteral("Algorithmus & Primfaktorzerlegung")));
}

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    ExtraPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "extra_page_test.moc"
