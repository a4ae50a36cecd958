// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/page_texts_pages.h"

#include "controls/tgroupbox.h"
#include "controls/tpanel.h"
#include "ui/tform1.h"

namespace {

using enum TextColour;
using enum LabelBox;

// Page 1, the receiver's key: the explanation above the panel.
constexpr std::array KeyExplanation{
    StackedLabel{StaticLabel{"Label1", 136, 16, 401, 49,
        "Beim RSA-Verfahren geht der erste Schritt immer von demjenigen aus, der einen "
        "verschlüsselten Dialog führen will.",
        Verdana13, WindowText, FixedWrapped}},
    // Starts below the third line of Label1, which it would otherwise cover.
    StackedLabel{StaticLabel{"Label2", 136, 64, 401, 32,
        "Er erstellt einen öffentlichen Schlüssel: E, n  und einen privaten Schlüssel phi(n).",
        Verdana13, Black, FixedWrapped}},
    StackedLabel{StaticLabel{"Label3", 137, 73, 54, 16, "privaten", Verdana13, Red}},
    StackedLabel{StaticLabel{"Label10", 136, 100, 401, 35,
        "N ist das Produkt zweier zufällig gewählter Primzahlen p und q, E eine zufällig "
        "gewählte Zahl.",
        Verdana13, Black, FixedWrapped}},
    StackedLabel{StaticLabel{"Label13", 288, 257, 91, 16, "C = B   mod n", Verdana13, Black}},
    StackedLabel{StaticLabel{"Label14", 327, 249, 8, 16, "E", Verdana13, Black}},
    StackedLabel{StaticLabel{"Label27", 136, 144, 401, 57,
        "P und q bleiben geheim und somit auch phi(n)=(p-1)*(q-1), denn sie bilden den "
        "Dechiffrierschlüssel (D).",
        Verdana13, WindowText, FixedWrapped}},
    StackedLabel{StaticLabel{"Label8", 245, 57, 78, 16, "öffentlichen", Verdana13, Blue}},
    StackedLabel{StaticLabel{"Label9", 136, 184, 401, 65,
        "Zum kodieren wird erst der Klartext (C) in eine Zeichenkette umgewandelt, "
        "anschließend in gleich große Blöcke (B) geteilt (jeder Block kleiner n). Und "
        "anschließend wird jeder Block mit E und n verschlüsselt.",
        Verdana13, WindowText, FixedWrapped}},
};

// Page 1, the panel in which the key is drawn.
constexpr std::array KeyPanel{
    StackedLabel{StaticLabel{"Label15", 68, 56, 14, 16, "p:", Verdana13Bold, Red}},
    StackedLabel{StaticLabel{"Label16", 116, 56, 14, 16, "q:", Verdana13Bold, Red}},
    StackedLabel{StaticLabel{"Label18", 292, 170, 14, 16, "E:", Verdana13Bold, Blue}},
    StackedLabel{StaticLabel{"Label17", 108, 170, 14, 16, "n:", Verdana13Bold, Blue}},
    StackedLabel{StaticLabel{"Label28", 166, 56, 217, 16, "wird Phi(n) erstellt: (p-1)*(q-1),",
        Verdana13, Black}},
    StackedLabel{StaticLabel{"Label23", 30, 85, 355, 20,
        "und dann         D = E    mod Phi(n)         berechnet. ", Verdana13, Black,
        FixedWrapped}},
    StackedLabel{StaticLabel{"Label24", 174, 77, 15, 16, "-1", Verdana13, Black}},
    StackedLabel{StaticLabel{"Label51", 32, 56, 24, 16, "Aus", Verdana13}},
    StackedLabel{StaticLabel{"Label52", 145, 141, 15, 16, "D:", Verdana13Bold, Red}},
    StackedLabel{StaticLabel{"Label4", 30, 112, 227, 16, "P und q sollten verworfen werden.",
        Verdana13}},
    StackedLabel{&TForm1::lblp},
    StackedLabel{&TForm1::lblq},
    StackedLabel{&TForm1::lblD},
    StackedLabel{&TForm1::lbln},
    StackedLabel{&TForm1::lblE},
    StackedLabel{&TForm1::lblMerken},
};

// Page 2, the sender's steps.
constexpr std::array SenderSteps{
    StackedLabel{StaticLabel{"Label19", 53, 441, 202, 16, "Mit E und n :    C = B   mod n.",
        Verdana13, Black}},
    StackedLabel{StaticLabel{"Label20", 199, 433, 8, 16, "E", Verdana13, Black}},
    StackedLabel{StaticLabel{"Label25", 48, 304, 233, 65,
        "Von denen jeder Block nicht größer sein darf als n. Also wenn n fünfstellig ist, "
        "sollten die Blöcke nur vierstellig sein.",
        Verdana13, WindowText, FixedWrapped}},
    StackedLabel{StaticLabel{"Label26", 48, 224, 233, 33,
        "Mit Hilfe eines Dezimal-alphabets. Genaueres im Quellcode .. ", Verdana13,
        WindowText, FixedWrapped}},
    StackedLabel{&TForm1::lblzaehler},
    StackedLabel{StaticLabel{"Label5", 237, 160, 84, 16, "von 400 max", Verdana13}},
};

// Page 2, the sender's live view of chain, blocks and cipher blocks.
constexpr std::array SenderLiveView{
    StackedLabel{StaticLabel{"Label29", 8, 24, 95, 16, "Dezimalkette :", Verdana13, WindowText,
        FitsText, &TForm1::Label29}},
    StackedLabel{StaticLabel{"Label30", 16, 192, 52, 16, "B  .. B :", Verdana13, WindowText,
        FitsText, &TForm1::Label30}},
    StackedLabel{StaticLabel{"Label31", 24, 200, 7, 13, "1", Verdana11, WindowText, FitsText,
        &TForm1::Label31}},
    StackedLabel{StaticLabel{"Label32", 59, 200, 3, 13, "i", Verdana11, WindowText, FitsText,
        &TForm1::Label32}},
    StackedLabel{StaticLabel{"Label39", 16, 344, 54, 16, "C  .. C :", Verdana13, WindowText,
        FitsText, &TForm1::Label39}},
    StackedLabel{StaticLabel{"Label40", 59, 352, 3, 13, "i", Verdana11, WindowText, FitsText,
        &TForm1::Label40}},
    StackedLabel{StaticLabel{"Label41", 24, 352, 7, 13, "1", Verdana11, WindowText, FitsText,
        &TForm1::Label41}},
    StackedLabel{&TForm1::lblCode},
    StackedLabel{&TForm1::lblBlock},
    StackedLabel{&TForm1::lblCiffre},
};

// Page 3, the receiver's steps.
constexpr std::array ReceiverSteps{
    StackedLabel{StaticLabel{"Label11", 41, 187, 15, 16, "D:", Verdana13Bold, Red}},
    StackedLabel{StaticLabel{"Label21", 62, 257, 198, 16, "Mit D und n :    B = C   mod n",
        Verdana13, Black}},
    StackedLabel{StaticLabel{"Label22", 207, 249, 9, 16, "D", Verdana13, Black}},
};

// Page 3, the receiver's live view and the closing note.
constexpr std::array ReceiverLiveView{
    StackedLabel{StaticLabel{"Label43", 8, 16, 52, 16, "B  .. B :", Verdana13, WindowText,
        FitsText, &TForm1::Label43}},
    StackedLabel{StaticLabel{"Label44", 16, 24, 7, 13, "1", Verdana11, WindowText, FitsText,
        &TForm1::Label44}},
    StackedLabel{StaticLabel{"Label45", 51, 24, 3, 13, "i", Verdana11, WindowText, FitsText,
        &TForm1::Label45}},
    StackedLabel{StaticLabel{"Label47", 24, 376, 273, 57,
        "klein, dass man durch probieren die einzelnen Primfaktoren p und q herausfinden "
        "kann. Und damit ist die Verschlüsselung unsicher. Die angewandte",
        Verdana12, WindowText, FixedWrapped, &TForm1::Label47}},
    StackedLabel{StaticLabel{"Label48", 24, 432, 273, 57,
        "RSA-Verschlüsselung bewegt sich im 200stelligen Zahlenbereich (bis 1024-Bit), und "
        "ist bis heute nicht zu knacken. Zusätzliche Infos unter dem Extras Tab.",
        Verdana12, WindowText, FixedWrapped, &TForm1::Label48}},
    StackedLabel{StaticLabel{"Label49", 104, 176, 104, 16, "Original Klartext", Verdana13,
        WindowText, FitsText, &TForm1::Label49}},
    // Three lines that go on into Label47 at the same line pitch.
    StackedLabel{StaticLabel{"Label46", 24, 334, 273, 42,
        "Dieses System ist absolut sicher, vorausgesetzt p und q sind groß genug! In diesem "
        "Beispiel ist n viel zu klein, so",
        Verdana12, WindowText, FixedWrapped, &TForm1::Label46}},
    StackedLabel{&TForm1::lblDechiffre},
};

// Each row names a line, the piece set into it, and for raised and lowered pieces the text that
// stands before the piece. Only the length of that text counts: "C = B" is 5 characters, so the E
// of Label14 goes behind the B of Label13, at 257 - 8 = 249. "B  .. B" is 7 characters, which puts
// the i of Label32 under the second B, at 192 + 8 = 200. Whoever rewords a line must change this
// text with it, or the piece lands at the wrong letter.
constexpr std::array Pieces{
    ComposedPiece{"Label2", "Label8", PieceKind::Word},
    ComposedPiece{"Label2", "Label3", PieceKind::Word},
    ComposedPiece{"Label13", "Label14", PieceKind::Raised, "C = B"},
    ComposedPiece{"Label23", "Label24", PieceKind::Raised, "und dann         D = E"},
    ComposedPiece{"Label19", "Label20", PieceKind::Raised, "Mit E und n :    C = B"},
    ComposedPiece{"Label30", "Label31", PieceKind::Lowered, "B"},
    ComposedPiece{"Label30", "Label32", PieceKind::Lowered, "B  .. B"},
    ComposedPiece{"Label39", "Label41", PieceKind::Lowered, "C"},
    ComposedPiece{"Label39", "Label40", PieceKind::Lowered, "C  .. C"},
    ComposedPiece{"Label21", "Label22", PieceKind::Raised, "Mit D und n :    B = C"},
    ComposedPiece{"Label43", "Label44", PieceKind::Lowered, "B"},
    ComposedPiece{"Label43", "Label45", PieceKind::Lowered, "B  .. B"},
};

} // namespace

// Pairs each table with the container whose labels it describes; AddPageTexts passes the results
// to AddTexts one by one. The containers must exist when this is called, because their pointers
// are copied here. So must the labels listed by member, such as lblp in KeyPanel, since AddTexts
// brings those to the front instead of creating them. The count of 6 is part of the type in the
// header too, so a seventh table needs both places changed.
std::array<ParentTexts, 6> WalkThroughTexts(const TForm1& form)
{
    // The places in a table count from the corner of its parent, so a table paired with another
    // container would show its labels in the wrong spot. Panel1 is itself a child of gbx_Schritt1:
    // handling the first row lifts the panel above the labels of KeyExplanation, and the second
    // row then fills the panel. Stacking is settled per parent, which is why the key's labels and
    // the explanation around the panel are kept in separate tables.
    return {{
        {form.gbx_Schritt1, KeyExplanation},
        {form.Panel1, KeyPanel},
        {form.gbx_Schritt2, SenderSteps},
        {form.gbx_Livestream1, SenderLiveView},
        {form.gbx_Schritt3, ReceiverSteps},
        {form.gbx_Livestream2, ReceiverLiveView},
    }};
}

// For PlacePieces, which looks up both names of a row in the window and asserts that each is a
// TLabel, so the labels must be created first. A Word row has no text before it; its place is
// found by searching the line for the piece's own caption. "öffentlichen" from Label8 is found at
// index 18 of Label2 and "privaten" from Label3 at index 58, so both words must stay in that
// sentence letter for letter.
std::span<const ComposedPiece> WalkThroughPieces()
{
    // The span only refers to the table, which is valid for the whole run because it lives at
    // namespace scope; a local array would be gone on return. Its length follows the array, so a
    // new row needs no other change. No piece in the table serves as the line of another row, so
    // the rows can stand in any order. If one did, the row that moves it would have to come first.
    return Pieces;
}
