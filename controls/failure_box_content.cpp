// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/failure_box_content.h"

#include "controls/cp1252_case.h"
#include "base/cp1252.h"

std::string ApplicationTitle(std::string_view programPath)
{
    const std::size_t separator = programPath.find_last_of("/\\");
    const std::string_view fileName =
        separator == std::string_view::npos ? programPath : programPath.substr(separator + 1);
    const std::string_view name = fileName.substr(0, fileName.find('.'));
    // A name Windows-1252 cannot hold keeps its case.
    std::optional<std::string> title = Utf8ToCp1252(name);
    if (!title) {
        return std::string(name);
    }
    // The first letter stays as it is; only the letters after it are lowered.
    for (std::size_t i = 1; i < title->size(); ++i) {
        (*title)[i] = LowerCp1252((*title)[i]);
    }
    return Cp1252ToUtf8(*title);
}

std::string FailureBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}
