// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tform.h"

#include "platform/widgets/cp1252_text.h"

// Paints a top-level window in the palette's button colour and converts its caption between
// Windows-1252 and Qt's window title, which holds the only copy.
TForm::TForm()
    : QWidget(nullptr)
    , TControl(static_cast<QWidget&>(*this))
{
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
}

std::string TForm::Caption() const
{
    return QStringToCp1252(windowTitle());
}

void TForm::SetCaption(const std::string& cp1252Caption)
{
    setWindowTitle(Cp1252ToQString(cp1252Caption));
}

void TForm::SetClientSize(int width, int height)
{
    // QWidget::resize leaves out the window frame, so nothing has to be added for it.
    resize(width, height);
}
