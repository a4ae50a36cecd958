// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/tcustomlabel.h"

// A label. With AutoSize (the default) it takes the size of its text, and
// the empty text the width of one blank; otherwise it keeps its size.
class TLabel : public TCustomLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    [[nodiscard]] bool AutoSize() const;
    void SetAutoSize(bool autoSize);

protected:
    void LayoutChanged() override;

private:
    bool autoSize_ = true;
};
