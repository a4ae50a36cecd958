// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/caption_marks.h"

#include "controls/cp1252_case.h"

namespace {

constexpr char Mark = '&';

} // namespace

ShownCaption ShowCaption(std::string_view caption)
{
    ShownCaption shown;
    shown.text.reserve(caption.size());
    // The text between two marks is copied as one run.
    std::size_t runStart = 0;
    for (std::size_t mark = caption.find(Mark); mark != std::string_view::npos; mark = caption.find(Mark, runStart)) {
        shown.text.append(caption, runStart, mark - runStart);
        runStart = mark + 1;
        if (runStart == caption.size()) {
            break;
        }
        if (caption[runStart] == Mark) {
            shown.text += Mark;
            ++runStart;
        } else {
            shown.underlined = shown.text.size();
        }
    }
    if (runStart < caption.size()) {
        shown.text.append(caption, runStart);
    }
    return shown;
}

std::optional<char> Accelerator(std::string_view caption)
{
    const ShownCaption shown = ShowCaption(caption);
    if (!shown.underlined) {
        return std::nullopt;
    }
    return shown.text[*shown.underlined];
}

bool IsAcceleratorKey(std::string_view caption, char typed)
{
    const std::optional<char> accelerator = Accelerator(caption);
    return accelerator && LowerCp1252(*accelerator) == LowerCp1252(typed);
}
