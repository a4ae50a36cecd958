// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/page_texts.h"

#include "platform/widgets/qt_look.h"
#include "platform/widgets/tlabel.h"
#include "ui/extra_page.h"
#include "ui/form_text.h"
#include "ui/page_texts_pages.h"
#include "ui/page_texts_pieces.h"
#include "ui/tform1.h"

#include <variant>

namespace {

void CreateLabel(TForm1& form, QWidget& parent, const StaticLabel& row)
{
    auto* label = new TLabel(&parent);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setFont(QtFont(row.font));
    SetTextColour(*label, row.colour);
    label->SetWordWrap(row.box != LabelBox::FitsText);
    label->SetAutoSize(row.box != LabelBox::FixedWrapped);
    // A wrapped label keeps this width; one that fits its text takes the size of it.
    label->setGeometry(row.left, row.top, row.width, row.height);
    label->SetCaption(FormText(row.text));
    if (row.member != nullptr)
        form.*row.member = label;
}

// Builds the labels of one parent in its drawing order, with the window's
// own labels at their places, then lays the parent's other controls above.
void AddTexts(TForm1& form, const ParentTexts& texts)
{
    QWidget& parent = *texts.parent;
    for (const StackedLabel& entry : texts.labels) {
        if (const auto* row = std::get_if<StaticLabel>(&entry))
            CreateLabel(form, parent, *row);
        else
            (form.*std::get<FormLabel>(entry))->raise();
    }
    const QObjectList children = parent.children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && qobject_cast<TLabel*>(control) == nullptr)
            control->raise();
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
