// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/page_texts.h"

#include "controls/tlabel.h"
#include "ui/extra_page.h"
#include "ui/form_text.h"
#include "ui/page_texts_pages.h"
#include "ui/page_texts_pieces.h"
#include "ui/tform1.h"

#include <variant>

namespace {

void CreateLabel(TForm1& form, TControl& parent, const StaticLabel& row)
{
    auto* label = new TLabel(&parent);
    label->SetName(row.name);
    label->SetFont(row.font);
    label->SetTextColour(row.colour);
    label->SetWordWrap(row.box != LabelBox::FitsText);
    label->SetAutoSize(row.box != LabelBox::FixedWrapped);
    // A wrapped label keeps this width; one that fits its text takes the size of it.
    label->SetBounds({row.left, row.top, row.width, row.height});
    label->SetCaption(FormText(row.text));
    if (row.member != nullptr)
        form.*row.member = label;
}

// Builds the labels of one parent in its drawing order, with the window's
// own labels at their places, then lays the parent's other controls above.
void AddTexts(TForm1& form, const ParentTexts& texts)
{
    TControl& parent = *texts.parent;
    for (const StackedLabel& entry : texts.labels) {
        if (const auto* row = std::get_if<StaticLabel>(&entry))
            CreateLabel(form, parent, *row);
        else
            (form.*std::get<FormLabel>(entry))->BringToFront();
    }
    for (TControl* control : parent.Controls()) {
        if (dynamic_cast<TLabel*>(control) == nullptr)
            control->BringToFront();
    }
}

} // namespace

void AddPageTexts(TForm1& form)
{
    for (const ParentTexts& texts : WalkThroughTexts(form))
        AddTexts(form, texts);
    AddTexts(form, ExtraPageTexts(form));
    PlacePieces(form, WalkThroughPieces());
    PlacePieces(form, ExtraPagePieces());
    FillExtraPageEdits(form);
}
