// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QPainter;
class QPalette;
class QRect;

// The frames of the controls, drawn as filled one-pixel strips: the same
// pixels as Qt's qDrawShadeRect, qDrawShadePanel and qDrawPlainRect in the
// widths the controls use, without the cost of Qt's line stroking. The
// painter's state is left as it was.

// An etched rectangle one pixel wide, sunken or raised: qDrawShadeRect with
// lineWidth 1 and midLineWidth 0.
void DrawEtchedRect(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken);

// A bevelled border lineWidth pixels wide around an unfilled panel: qDrawShadePanel.
void DrawBevelledPanel(QPainter& painter, const QRect& rect, const QPalette& palette, bool sunken,
                       int lineWidth);

// A one-pixel outline around an unfilled box: qDrawPlainRect with lineWidth 1.
void DrawPlainOutline(QPainter& painter, const QRect& rect, const QColor& color);
