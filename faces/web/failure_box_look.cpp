// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/failure_box_look.h"

#include "controls/failure_box_look.h"
#include "faces/web/dom.h"

#include <string>

namespace {

std::string Pixels(int length)
{
    return std::to_string(length) + "px";
}

std::string Font(const FontSpec& font)
{
    return std::string(font.bold ? "bold " : "") + Pixels(font.pixelHeight) + " " + dom::FamilyList(font);
}

} // namespace

void ShowFailureBoxLook()
{
    const dom::Element root = dom::Element::Root();
    root.SetStyle("--failure-box-font", Font(FailureBoxFont));
    root.SetStyle("--failure-box-title-font", Font(FailureBoxTitleFont));
    root.SetStyle("--failure-box-margin", Pixels(FailureBox.margin));
    root.SetStyle("--failure-box-sign-gap", Pixels(FailureBox.signGap));
    root.SetStyle("--failure-box-text-width", Pixels(FailureBox.textWidth));
    root.SetStyle("--failure-box-button-width", Pixels(FailureBox.buttonWidth));
    root.SetStyle("--failure-box-button-margin", Pixels(FailureBox.buttonMargin));
}
