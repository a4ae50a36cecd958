// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/deferred_qt_update.h"

#include <vector>

namespace {

// All of it lives on the window's one thread.
int openBatches = 0;
std::vector<DeferredQtUpdate*> requested;

} // namespace

DeferredQtUpdate::~DeferredQtUpdate()
{
    if (requested_) {
        std::erase(requested, this);
    }
}

void DeferredQtUpdate::RequestQtUpdate()
{
    if (openBatches == 0) {
        ApplyQtUpdate();
        return;
    }
    if (!requested_) {
        requested_ = true;
        requested.push_back(this);
    }
}

void ApplyDeferredQtUpdates()
{
    // One at a time from the front: an update may request or end others.
    while (!requested.empty()) {
        DeferredQtUpdate* const control = requested.front();
        requested.erase(requested.begin());
        control->requested_ = false;
        control->ApplyQtUpdate();
    }
}

QtUpdateBatch::QtUpdateBatch()
{
    ++openBatches;
}

QtUpdateBatch::~QtUpdateBatch()
{
    if (--openBatches == 0) {
        ApplyDeferredQtUpdates();
    }
}
