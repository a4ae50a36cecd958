// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_recorder.h"

#include "platform/widgets/failure_box.h"
#include "platform/widgets/tapplication.h"

// Sends the application's failure display into two lists for a test, a title and its text at the
// same index, until destruction puts ShowFailureBox back.
FailureRecorder::FailureRecorder()
{
    TApplication::Instance().SetFailureDisplay([this](const QString& title, const QString& text) {
        titles_.append(title);
        texts_.append(text);
    });
}

// The installed lambda captures this, so it has to be replaced before the lists are gone.
FailureRecorder::~FailureRecorder()
{
    TApplication::Instance().SetFailureDisplay(ShowFailureBox);
}

const QStringList& FailureRecorder::Texts() const
{
    return texts_;
}

const QStringList& FailureRecorder::Titles() const
{
    return titles_;
}
