// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Takes the place of the failure box while it lives and keeps what it would show.
class FailureRecorder {
public:
    FailureRecorder();
    ~FailureRecorder();
    FailureRecorder(const FailureRecorder&) = delete;
    FailureRecorder& operator=(const FailureRecorder&) = delete;

    [[nodiscard]] const QStringList& Texts() const;
    [[nodiscard]] const QStringList& Titles() const;

private:
    QStringList texts_;
    QStringList titles_;
};
