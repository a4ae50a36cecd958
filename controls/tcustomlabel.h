// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/deferred_view_update.h"
#include "controls/tcontrol.h"

#include <cstddef>
#include <string>

class LabelView;

// A caption in a box, from its top-left corner, left-aligned. The base of
// TLabel and TStaticText. A new caption reads back at once; the view and the
// accessible name follow as a deferred view update.
class TCustomLabel : public TControl, private DeferredViewUpdate {
public:
    [[nodiscard]] const std::string& Caption() const;
    void SetCaption(const std::string& cp1252Caption);

    // What the caption stands for, such as "p" or "Chiffre C" (UTF-8). A
    // label with a meaning is read by assistive technology as "meaning:
    // caption", or "meaning: leer" while the caption is empty, and follows
    // every new caption.
    void SetMeaning(const std::string& meaning);

    [[nodiscard]] bool WordWrap() const;
    void SetWordWrap(bool wordWrap);

    // Where a character of the caption as shown, without its accelerator
    // marks, is drawn, from the label's top-left corner.
    [[nodiscard]] Point TopLeftOf(std::size_t index) const;

protected:
    explicit TCustomLabel(TControl* parent);

    // Takes the view the face made for the label, once the label is built far enough.
    void AdoptView(std::unique_ptr<LabelView> view);
    [[nodiscard]] LabelView& Label() const;

private:
    void ApplyViewUpdate() override;
    void ShowAccessibleName();

    LabelView* view_ = nullptr;
    std::string caption_;
    std::string meaning_;
    bool wordWrap_ = false;
};
