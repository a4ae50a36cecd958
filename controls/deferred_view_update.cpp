// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/deferred_view_update.h"

#include <vector>

namespace {

// All of it lives on the window's one thread.
int openBatches = 0;
std::vector<DeferredViewUpdate*> requested;

} // namespace

DeferredViewUpdate::~DeferredViewUpdate()
{
    if (requested_) {
        std::erase(requested, this);
    }
}

void DeferredViewUpdate::RequestViewUpdate()
{
    if (openBatches == 0) {
        ApplyViewUpdate();
        return;
    }
    if (!requested_) {
        requested_ = true;
        requested.push_back(this);
    }
}

void ApplyDeferredViewUpdates()
{
    // One at a time from the front: an update may request or end others.
    while (!requested.empty()) {
        DeferredViewUpdate* const control = requested.front();
        requested.erase(requested.begin());
        control->requested_ = false;
        control->ApplyViewUpdate();
    }
}

ViewUpdateBatch::ViewUpdateBatch()
{
    ++openBatches;
}

ViewUpdateBatch::~ViewUpdateBatch()
{
    if (--openBatches == 0) {
        ApplyDeferredViewUpdates();
    }
}
