// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Shows the window centred in its screen's available area, or with its title
// bar on the screen where it does not fit there. The window manager frames
// the window only once it is shown, so its frame is guessed from the style.
void ShowOnScreen(QWidget& window);
