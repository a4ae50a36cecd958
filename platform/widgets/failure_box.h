// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// The modal failure box: error sign, the text and one OK button.
void ShowFailureBox(const QString& title, const QString& text);
