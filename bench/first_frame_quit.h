// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Ends the event loop as soon as a window has painted its first frame, so that
// a run of a program measures its start-up up to the first picture and no more.
class FirstFrameQuit final : public QObject
{
    Q_OBJECT

public:
    explicit FirstFrameQuit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool painted_ = false;
};
