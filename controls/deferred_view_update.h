// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a face shows of a control (the toolkit's text, layout, accessible
// name and repaint) follows the control's own value. While a handler runs, a
// control that changes many times in a row brings its view up to date once,
// when the outermost handler returns; nothing repaints in between, and
// assistive technology hears only the value that is then shown. Outside a
// handler a change reaches the view at once.
class DeferredViewUpdate {
public:
    DeferredViewUpdate(const DeferredViewUpdate&) = delete;
    DeferredViewUpdate& operator=(const DeferredViewUpdate&) = delete;

protected:
    DeferredViewUpdate() = default;
    virtual ~DeferredViewUpdate();

    // Brings the view up to date now, or when the running handlers end.
    void RequestViewUpdate();
    // Brings the view up to the control's value.
    virtual void ApplyViewUpdate() = 0;

private:
    friend void ApplyDeferredViewUpdates();

    bool requested_ = false;
};

// Brings every held-back view up to date, such as before a failure is shown.
void ApplyDeferredViewUpdates();

// Holds back view updates while a handler runs; the outermost one applies them
// when it ends, also when the handler ends by a failure.
class ViewUpdateBatch {
public:
    ViewUpdateBatch();
    ~ViewUpdateBatch();
    ViewUpdateBatch(const ViewUpdateBatch&) = delete;
    ViewUpdateBatch& operator=(const ViewUpdateBatch&) = delete;
};
