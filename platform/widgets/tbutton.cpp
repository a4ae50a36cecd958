// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tbutton.h"

#include "platform/widgets/cp1252_text.h"
#include "platform/widgets/tapplication.h"

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
    , TControl(static_cast<QWidget&>(*this))
{
    // Enter clicks the button that has the focus.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] { TApplication::Instance().Dispatch(this, OnClick); });
}

std::string TButton::Caption() const
{
    return QStringToCp1252(text());
}

void TButton::SetCaption(const std::string& cp1252Caption)
{
    setText(Cp1252ToQString(cp1252Caption));
}
