// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes the failure box's fonts and lengths into the page, as custom
// properties of its root that the page's style sheet sets the box with.
void ShowFailureBoxLook();
