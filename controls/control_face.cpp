// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/control_face.h"

#include <cassert>

namespace {

ControlFace* installed = nullptr;

} // namespace

ControlFace::ControlFace()
{
    assert(installed == nullptr);
    installed = this;
}

ControlFace::~ControlFace()
{
    installed = nullptr;
}

ControlFace& ControlFace::Current()
{
    assert(installed != nullptr);
    return *installed;
}
