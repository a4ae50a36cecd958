// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/qt/qt_view.h"

#include <QLineEdit>

class TEdit;

// The view of a TEdit: a line edit that takes only what Windows-1252 can hold.
class QtEdit : public QtView<QLineEdit, EditView> {
public:
    QtEdit(TEdit& edit, QWidget* parent);

    void ShowState() override;

private:
    TEdit& edit_;
};
