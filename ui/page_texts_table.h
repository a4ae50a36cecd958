// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/window_fonts.h"

#include <span>
#include <variant>

class TControl;
class TForm1;
class TLabel;

// How a label's box follows its text.
enum class LabelBox {
    FitsText,        // takes the size of its text
    FixedWrapped,    // keeps its size, breaks its text at blanks
    WrappedToHeight, // keeps its width, breaks its text, takes the height of it
};

// A static text of a page: name, box, text (UTF-8; "&&" shows one "&") and look.
struct StaticLabel {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    const char* text;
    FontSpec font;
    TextColour colour = TextColour::WindowText;
    LabelBox box = LabelBox::FitsText;
    // Where the window keeps the label, for those the steps show and hide.
    TLabel* TForm1::*member = nullptr;
};

// A label the window builds itself (one that shows a value), named in the
// drawing order of its parent at its place.
using FormLabel = TLabel* TForm1::*;

// One entry of a parent's drawing order: later entries are drawn over earlier ones.
using StackedLabel = std::variant<StaticLabel, FormLabel>;

// How a piece of a composed line stands in its line.
enum class PieceKind {
    Raised,  // an exponent: 8 pixels higher, over a run of blanks right after its base
    Lowered, // a subscript: 8 pixels lower, right after the letter it indexes
    Word,    // a word in another colour, exactly over the same word of the line
};

// A piece placed by the widths of the font in use. For a raised piece `after`
// is the text of the line before its run of blanks, for a lowered piece the
// text up to the letter it indexes; a word is found in the line's text.
struct ComposedPiece {
    const char* line;
    const char* piece;
    PieceKind kind;
    const char* after = nullptr;
};

// The texts of one parent, in its drawing order.
struct ParentTexts {
    TControl* parent;
    std::span<const StackedLabel> labels;
};
