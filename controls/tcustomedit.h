// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/deferred_view_update.h"
#include "controls/edit_keys.h"
#include "controls/tcontrol.h"
#include "controls/text_edit_state.h"

#include <memory>
#include <string>
#include <utility>

class TextView;

// A text box the user edits: the base of the memo and the edit box. Its
// text, cursor and selection live in its TextEditState; a face hands the
// control its toolkit's keys and edits, each in one call that changes the
// state and shows it, and its view only shows the state. A text set by the
// program reads back at once; the view follows as a deferred view update.
class TCustomEdit : public TControl, private DeferredViewUpdate {
public:
    [[nodiscard]] const std::string& Text() const;
    // Replaces the whole text, the cursor at its start; runs OnChange at once
    // when the text differs.
    void SetText(const std::string& cp1252Text);

    void SelectAll();

    // What the view shows.
    [[nodiscard]] const TextEditState& State() const;

    // The editing keys and the typed text, by the one mapping of the fields
    // (EditCommandForKey). False for a key the control leaves to the window
    // or to its toolkit.
    bool KeyPressed(const KeyStroke& key) override;
    // A user's edit, move or selection: shown, and OnChange through the
    // dispatch when the text changed.
    EditResult Perform(const EditCommand& command) override;

    TNotifyEvent OnChange;

protected:
    TCustomEdit(TControl* parent, FieldLines lines);

    // Takes the view the face made for the control, which shows the state
    // from then on; a new view shows the empty text.
    template <class KindView>
    KindView& AdoptTextView(std::unique_ptr<KindView> view)
    {
        KindView& adopted = Adopt(std::move(view));
        textView_ = &adopted;
        return adopted;
    }

    TextEditState& EditState();

    // A move into a one-line field by anything but a mouse press selects its
    // text; a return of the focus, as from the failure box, shows the cursor
    // and the selection the control holds again.
    void TookFocus(FocusArrival arrival, FocusCause cause) override;

private:
    void ApplyViewUpdate() override;

    FieldLines lines_;
    TextView* textView_ = nullptr;
    TextEditState state_;
};
