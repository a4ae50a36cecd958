// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_recorder.h"

#include "controls/tapplication.h"
#include "faces/qt/failure_box.h"

FailureRecorder::FailureRecorder()
{
    TApplication::Instance().SetFailureDisplay([this](const std::string& title, const std::string& text) {
        titles_.append(QString::fromStdString(title));
        texts_.append(QString::fromStdString(text));
    });
}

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
