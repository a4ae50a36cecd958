// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/qt_tabsheet.h"

#include "controls/ttabsheet.h"
#include "faces/qt/wrapped_caption.h"

QtTabSheet::QtTabSheet(TTabSheet& page)
    : QtView(page, nullptr)
{
}

void QtTabSheet::ShowCaption(const std::string& caption)
{
    // The page is read as its tab reads, without the accelerator mark.
    setAccessibleName(CaptionWithoutAccelerators(caption));
}
