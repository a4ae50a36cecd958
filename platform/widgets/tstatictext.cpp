// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tstatictext.h"

TStaticText::TStaticText(QWidget* parent)
    : TCustomLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    SetWordWrap(true);
}
