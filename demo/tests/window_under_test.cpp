// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_under_test.h"

#include "faces/qt/cp1252_text.h"
#include "controls/tapplication.h"
#include "controls/tbutton.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "faces/qt/widget_of.h"

#include <QTest>

WindowUnderTest::WindowUnderTest()
    : form_(std::make_unique<TForm1>(random_, demo_))
{
    // As at start-up: the window's creation event runs before it is shown.
    TApplication::Instance().Dispatch(form_.get(), form_->OnCreate);
    WidgetOf(form_.get())->show();
    WidgetOf(form_.get())->activateWindow();
    if (!QTest::qWaitForWindowActive(WidgetOf(form_.get())))
        qWarning("the window did not become active");
}

WindowUnderTest::~WindowUnderTest() = default;

void WindowUnderTest::Click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

void WindowUnderTest::Type(QWidget* control, const QString& keys)
{
    // QTest spells out ASCII keys only; other characters come as key text.
    for (const QChar character : keys) {
        if (character.unicode() < 0x80)
            QTest::keyClick(control, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void WindowUnderTest::New()
{
    Click(WidgetOf(form_->btnNeu));
}

void WindowUnderTest::ChooseKey(int pIndex, int qIndex, int e)
{
    random_.Script({pIndex, qIndex, e});
    Click(WidgetOf(form_->btn_pqEn));
}

void WindowUnderTest::TypeText(const QString& text)
{
    Click(WidgetOf(form_->btn_Kontakt));
    Type(WidgetOf(form_->memo_Klartext), text);
}

void WindowUnderTest::Send()
{
    for (const TButton* step : {form_->btn_Dezimalblock, form_->btn_Teilen, form_->btn_Verschlusseln,
                          form_->btn_Senden})
        Click(WidgetOf(step));
}

void WindowUnderTest::TypeD(const QString& digits)
{
    Click(WidgetOf(form_->edtD2));
    Type(WidgetOf(form_->edtD2), digits);
}

QString Shown(const std::string& cp1252Text)
{
    return Cp1252ToQString(cp1252Text);
}
