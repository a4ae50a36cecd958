// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// Gives the window's controls the German names a screen reader speaks where
// their own text does not say what they are: the text boxes and the panel
// their purpose, the labels that show a value their meaning, which they read
// out together with the value they show at the moment.
void AddAccessibleNames(TForm1& form);
