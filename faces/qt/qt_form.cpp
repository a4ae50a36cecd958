// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_form.h"

#include "controls/look.h"
#include "controls/tform.h"
#include "faces/qt/cp1252_text.h"

QtForm::QtForm(TForm& form)
    : QtView(form, nullptr)
{
    QPalette look = palette();
    look.setColor(QPalette::Window, look.color(QPalette::Button));
    const QColor disabledText(DisabledText.red, DisabledText.green, DisabledText.blue);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        look.setColor(QPalette::Disabled, role, disabledText);
    }
    setPalette(look);
    setAutoFillBackground(true);
}

void QtForm::ShowCaption(const std::string& caption)
{
    setWindowTitle(Cp1252ToQString(caption));
}

void QtForm::SetClientSize(int width, int height)
{
    // A fixed size: the border cannot be dragged. Window managers then offer
    // no maximising either, so the controls keep the client area's size.
    setFixedSize(width, height);
}
