// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// Creates the static texts of the four pages: the explanations, formulas and
// headings of pages 1 to 3 and the background information of the Extra page,
// each in its place, font and colour, drawn in the order of its parent (later
// over earlier, the window's controls above every label). Keeps the headings
// and notes the steps show and hide in the window's members, and fills the
// Extra page's two edit boxes. Needs the containers and working controls.
void AddPageTexts(TForm1& form);
