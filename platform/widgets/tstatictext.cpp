// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/tstatictext.h"

// A word-wrapping label that shows its outline and takes no focus from Tab or a click.
TStaticText::TStaticText(QWidget* parent)
    : TCustomLabel(parent)
{
    ShowOutline();
    setFocusPolicy(Qt::NoFocus);
    SetWordWrap(true);
}
