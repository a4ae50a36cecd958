// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/extra_page.h"

#include "extra_page_credit.h"
#include "controls/tedit.h"
#include "controls/ttabsheet.h"
#include "ui/form_text.h"
#include "ui/tform1.h"

#include <array>

namespace {

using enum TextColour;
using enum LabelBox;

// A German page that explains RSA among other ciphers.
constexpr char WebAddress[] = "https://de.wikipedia.org/wiki/Kryptographie";

// Each row gives name, left, top, width and height, then text and font; CreateLabel turns it into
// a TLabel on the tab. FixedWrapped keeps the box as written, while WrappedToHeight, used for
// Label64, keeps the width of 571 and lets the height follow the text. The run of blanks after the
// "2" in Label6 is the room for the exponent in Label53, so shortening it pushes the two together.
constexpr std::array ExtraPage{
    StackedLabel{StaticLabel{"Label6", 272, 32, 330, 16,
        "2                   - 1  mit 6 320 430 Dezimalzeichen", Verdana13Bold}},
    StackedLabel{StaticLabel{"Label53", 282, 24, 80, 16, "20 996 011", Verdana13Bold}},
    StackedLabel{StaticLabel{"Label54", 72, 32, 187, 16, "Längste Primzahl wo gibt:",
        Verdana13Bold}},
    StackedLabel{StaticLabel{"Label56", 56, 32, 7, 16, "-", Verdana13Bold}},
    StackedLabel{StaticLabel{"Label57", 56, 280, 7, 16, "-", Verdana13Bold}},
    StackedLabel{StaticLabel{"Label55", 72, 280, 569, 32,
        "verwendete mathematische Systeme: erweiterter euklidischer Algorithmus && "
        "Primfaktorzerlegung",
        Verdana13Bold, WindowText, FixedWrapped}},
    StackedLabel{StaticLabel{"Label63", 56, 88, 7, 16, "-", Verdana13Bold}},
    StackedLabel{StaticLabel{"Label64", 72, 88, 571, 32,
        "Stand 5.12.2003: Das Bundesamt für Sicherheit in der Informationstechnik hat den "
        "RSA-576 (174 Stellen lange Zahl) faktorisiert:",
        Verdana13Bold, WindowText, WrappedToHeight}},
    StackedLabel{StaticLabel{"Label65", 72, 128, 409, 17,
        "1881 9881292060 7963838697 2394616504 3980716356 3379417382 7007633564", SansSerif11,
        WindowText, FixedWrapped}},
    StackedLabel{StaticLabel{"Label66", 72, 144, 6, 13, "=", SansSerif11}},
    StackedLabel{StaticLabel{"Label67", 72, 160, 420, 13,
        "3980750 8642406493 7397125500 5503864911 9906436234 2526708406 3851895759",
        SansSerif11}},
    StackedLabel{StaticLabel{"Label68", 72, 176, 5, 16, "*", SansSerif13}},
    StackedLabel{StaticLabel{"Label69", 72, 192, 420, 13,
        "4727721 4610743530 2536223071 9730482246 3291469530 2097116459 8521711305",
        SansSerif11}},
    StackedLabel{StaticLabel{"Label70", 72, 216, 596, 49,
        "Daraus folgt, dass in Zukunft wohl nur 1024-Bit Schlüssel wirklich sicher sind. Aber "
        "mit zunehmender Rechnergeschwindigkeit wird diese Zahl wohl rasant wachsen. Es sei "
        "denn, RSA wird von einem anderen Verfahren abgelöst ...",
        Verdana13Bold, WindowText, FixedWrapped}},
    StackedLabel{StaticLabel{"Label71", 40, 384, 621, 13,
        "Großen Dank an Herr Quelbe, der sowohl zwei Prozeduren für dieses Programm gestellt "
        "hat, als auch die Informationen des Extra-Tab.",
        SansSerif11}},
    StackedLabel{StaticLabel{"Label73", 40, 400, 393, 13,
        "Auf dieser Seite werden auch andere Chiffrierverfahren gut und präzise erklärt, also:",
        SansSerif11}},
    StackedLabel{StaticLabel{"Label12", 464, 538, 9, 13, "©", SansSerif11}},
    StackedLabel{StaticLabel{"Label75", 480, 536, 88, 13, AuthorName, SansSerif11}},
};

// PlacePieces moves Label53 to just behind the first character of Label6 and 8 pixels up. With
// Label6 at top 32 and its first line at offset 0 that gives 24, the top Label53 has in the table.
constexpr std::array Pieces{
    ComposedPiece{"Label6", "Label53", PieceKind::Raised, "2"},
};

} // namespace

// Reads tab_Extra at the time of the call, so the tab must exist by then.
ParentTexts ExtraPageTexts(const TForm1& form)
{
    return {form.tab_Extra, ExtraPage};
}

// PlacePieces finds both labels by name, so it can use these rows only after AddTexts has created
// the labels of ExtraPage.
std::span<const ComposedPiece> ExtraPagePieces()
{
    return Pieces;
}

// Needs the boxes that BuildExtraPage creates. AddAccessibleNames calls Edit1 the web address and
// Edit2 the e-mail address, so swapping the texts here means swapping the names there.
void FillExtraPageEdits(TForm1& form)
{
    form.Edit1->SetText(FormText(WebAddress));
    form.Edit2->SetText(FormText(AuthorEmail));
}
