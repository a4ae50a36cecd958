// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The root of everything that can send an event: controls, forms, the application.
class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler; it receives the object that sent the event.
using TNotifyEvent = std::function<void(TObject* sender)>;
