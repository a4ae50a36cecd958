// SPDX-License-Identifier: GPL-3.0-or-later
// The Extra page's two edit boxes; their texts come with the page's texts.

#include "ui/tform1.h"

#include "ui/control_placement.h"
#include "ui/fonts.h"

#include "platform/widgets/tedit.h"
#include "platform/widgets/ttabsheet.h"

void TForm1::BuildExtraPage()
{
    const QFont windowFont = MakeFont(Face::MsSansSerif, 11);
    Edit2 = PlaceControl<TEdit>(tab_Extra, "Edit2", {584, 532, 101, 21}, windowFont);
    Edit1 = PlaceControl<TEdit>(tab_Extra, "Edit1", {440, 399, 153, 21}, windowFont);
}
