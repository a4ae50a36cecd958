// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/mnemonic_text.h"

#include "controls/caption_marks.h"
#include "faces/qt/cp1252_text.h"

QString MnemonicText(const std::string& caption)
{
    const ShownCaption shown = ShowCaption(caption);
    std::string marked;
    for (std::size_t at = 0; at < shown.text.size(); ++at) {
        if (shown.underlined == at || shown.text[at] == '&') {
            marked += '&';
        }
        marked += shown.text[at];
    }
    return Cp1252ToQString(marked);
}
