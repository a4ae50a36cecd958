// SPDX-License-Identifier: GPL-3.0-or-later
// The Extra page's two edit boxes; their texts come with the page's texts.

#include "ui/tform1.h"

#include "ui/window_fonts.h"

#include "controls/place_control.h"
#include "controls/tedit.h"
#include "controls/ttabsheet.h"

void TForm1::BuildExtraPage()
{
    Edit2 = PlaceControl<TEdit>(tab_Extra, "Edit2", {584, 532, 101, 21}, SansSerif11);
    Edit1 = PlaceControl<TEdit>(tab_Extra, "Edit1", {440, 399, 153, 21}, SansSerif11);
}
