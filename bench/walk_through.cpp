// SPDX-License-Identifier: GPL-3.0-or-later
#include "walk_through.h"

#include "controls/tbutton.h"
#include "controls/tmaskedit.h"
#include "controls/tmemo.h"
#include "ui/tform1.h"
#include "faces/qt/widget_of.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <utility>

// Plays a user at the main window by sending mouse and key events to its controls. Perform turns a
// step into calls of Click, Paste and Type, which also run the event loop; PerformUpTo and
// PerformAll reset first and then follow the order of AllSteps. The pasted text is kept between
// walk-throughs and changes with each EnterText step. The form is held by reference and must
// outlive this object.
WalkThrough::WalkThrough(TForm1& form, const std::string& plainText, QString d)
    : form_(form)
    , plainText_(QString::fromLatin1(plainText))
    , d_(std::move(d))
{
}

void WalkThrough::Reset()
{
    Click(*WidgetOf(form_.btnNeu));
}

void WalkThrough::Perform(Step step)
{
    switch (step) {
    case Step::Key:
        Click(*WidgetOf(form_.btn_pqEn));
        break;
    case Step::Contact:
        Click(*WidgetOf(form_.btn_Kontakt));
        break;
    case Step::EnterText:
        // Pasted before it is rotated, so the first walk-through gets the text as given: "abc",
        // then "bca", then "cab". An empty text has no second position to rotate to.
        Paste(*WidgetOf(form_.memo_Klartext), plainText_);
        // The next walk-through pastes the text moved on by one character, as
        // a user's next text differs: no list comes back as the one before.
        if (!plainText_.isEmpty())
            std::rotate(plainText_.begin(), plainText_.begin() + 1, plainText_.end());
        break;
    case Step::Encode:
        Click(*WidgetOf(form_.btn_Dezimalblock));
        break;
    case Step::Split:
        Click(*WidgetOf(form_.btn_Teilen));
        break;
    case Step::Encrypt:
        Click(*WidgetOf(form_.btn_Verschlusseln));
        break;
    case Step::Send:
        Click(*WidgetOf(form_.btn_Senden));
        break;
    case Step::EnterD:
        // The click selects the field's whole content; the digits replace it.
        Click(*WidgetOf(form_.edtD2));
        Type(*WidgetOf(form_.edtD2), d_);
        break;
    case Step::Decrypt:
        Click(*WidgetOf(form_.btn_Entschlusseln));
        break;
    case Step::Decode:
        Click(*WidgetOf(form_.btn_Klartext));
        break;
    }
}

void WalkThrough::Click(QWidget& widget)
{
    QTest::mouseClick(&widget, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void WalkThrough::Paste(QWidget& widget, const QString& text)
{
    // Must come before the key press, which reads the clipboard; what was there before is lost.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

void WalkThrough::Type(QWidget& widget, const QString& text)
{
    for (const QChar character : text) {
        // A character beyond ASCII, such as an umlaut, comes as the text of its key.
        if (character.unicode() < 128)
            QTest::keyClick(&widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
        // Inside the loop, so that a character is handled and painted before the next one is
        // typed.
        QCoreApplication::processEvents();
    }
}
