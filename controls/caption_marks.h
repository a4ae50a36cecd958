// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Captions with accelerator marks, on Windows-1252 bytes: "&&" shows one "&",
// a single "&" marks the character after it as the accelerator, which is
// shown underlined. Of several marks the last one counts, as the key that is
// underlined and the key that works must agree; the others only vanish, as
// does a "&" at the very end.

// A caption as it is shown.
struct ShownCaption {
    // Without the marks.
    std::string text;
    // Where the accelerator stands in text; none without a mark.
    std::optional<std::size_t> underlined;
};

[[nodiscard]] ShownCaption ShowCaption(std::string_view caption);

// The marked character, or none.
[[nodiscard]] std::optional<char> Accelerator(std::string_view caption);

// Whether Alt and the typed character press the caption's accelerator;
// letters match in either case.
[[nodiscard]] bool IsAcceleratorKey(std::string_view caption, char typed);
