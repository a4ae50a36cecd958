// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt side of a control (the widget's text, layout, accessible name and
// repaint) follows the control's own value. While a handler runs, a control
// that changes many times in a row brings Qt up to date once, when the
// outermost handler returns; nothing repaints in between, and assistive
// technology hears only the value that is then shown. Outside a handler a
// change reaches Qt at once.
class DeferredQtUpdate {
public:
    DeferredQtUpdate(const DeferredQtUpdate&) = delete;
    DeferredQtUpdate& operator=(const DeferredQtUpdate&) = delete;

protected:
    DeferredQtUpdate() = default;
    virtual ~DeferredQtUpdate();

    // Brings the Qt side up to date now, or when the running handlers end.
    void RequestQtUpdate();
    // Brings the Qt side up to the control's value.
    virtual void ApplyQtUpdate() = 0;

private:
    friend void ApplyDeferredQtUpdates();

    bool requested_ = false;
};

// Brings every held-back Qt side up to date, such as before a failure is shown.
void ApplyDeferredQtUpdates();

// Holds back Qt updates while a handler runs; the outermost one applies them
// when it ends, also when the handler ends by a failure.
class QtUpdateBatch {
public:
    QtUpdateBatch();
    ~QtUpdateBatch();
    QtUpdateBatch(const QtUpdateBatch&) = delete;
    QtUpdateBatch& operator=(const QtUpdateBatch&) = delete;
};
