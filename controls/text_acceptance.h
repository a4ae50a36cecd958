// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What a text control takes of the user's input, which a face hands over as
// UTF-8: the input composed first (Normalization Form C, so that "u" and a
// combining diaeresis become one "ü"), then in Windows-1252 without what the
// code page cannot hold. Of the control characters only the tab stays; the
// other C0 controls, DEL and the C1 controls are left out. A line break is
// "\r\n", a lone "\r" or "\n", or the line or paragraph separator (U+2028,
// U+2029); a memo holds each as "\r\n", a one-line edit box leaves it out, as
// a text field does with an address pasted across lines.
enum class LineBreaks { AsCrLf, LeftOut };

[[nodiscard]] std::string Accepted(std::string_view utf8Input, LineBreaks lineBreaks);

// Input typed or pasted at the cursor, where characterBefore (UTF-8, empty
// for none or over a selection) stands before it. A combining mark at the
// start of the input composes with that character where the two make one
// character Windows-1252 holds; then text replaces characterBefore.
struct AcceptedInsertion {
    std::string text;
    bool replacesCharacterBefore = false;
};

[[nodiscard]] AcceptedInsertion AcceptedInput(std::string_view utf8Input, std::string_view utf8CharacterBefore,
                                              LineBreaks lineBreaks);
