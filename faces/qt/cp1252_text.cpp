// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/qt/cp1252_text.h"

#include "controls/memo_text.h"
#include "base/cp1252.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

// The text in Windows-1252, each character but ASCII, which is the same in
// the code page, through byteFor: the byte, or nullopt to leave it out. A
// surrogate pair is one character.
template <typename ByteFor>
[[nodiscard]] std::string Cp1252Bytes(const QString& text, ByteFor byteFor)
{
    constexpr char16_t FirstBeyondAscii = 0x80;
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    std::size_t length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < FirstBeyondAscii) {
            bytes[length++] = static_cast<char>(unit);
            continue;
        }
        char32_t character = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(unit, text[++i].unicode());
        }
        if (const std::optional<char> byte = byteFor(character)) {
            bytes[length++] = *byte;
        }
    }
    bytes.resize(length);
    return bytes;
}

[[nodiscard]] std::optional<char> HeldByte(char32_t character)
{
    const std::optional<unsigned char> byte = UnicodeToCp1252(character);
    return byte ? std::optional<char>(static_cast<char>(*byte)) : std::nullopt;
}

} // namespace

QString Cp1252ToQString(const std::string& cp1252Text)
{
    QString text(static_cast<qsizetype>(cp1252Text.size()), Qt::Uninitialized);
    // Every Windows-1252 character lies in the Basic Multilingual Plane.
    std::transform(cp1252Text.begin(), cp1252Text.end(), text.begin(), [](char byte) {
        return QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(byte))));
    });
    return text;
}

std::string QStringToCp1252(const QString& text)
{
    return Cp1252Bytes(text, [](char32_t character) { return std::optional<char>(HeldByte(character).value_or('?')); });
}

QString Cp1252LinesToQString(const std::string& cp1252Text)
{
    return Cp1252ToQString(WithLfLineBreaks(cp1252Text));
}

std::string QtLinesToCp1252(const QString& text)
{
    // The line feed is ASCII; Qt's separators are not.
    return Cp1252Bytes(text, [](char32_t character) {
        const bool lineBreak = character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
        return lineBreak ? std::optional<char>('\n') : HeldByte(character);
    });
}

std::string Cp1252Input(const QString& input)
{
    return QtLinesToCp1252(input.normalized(QString::NormalizationForm_C));
}

QString AcceptedInput(const QString& input)
{
    return Cp1252LinesToQString(AcceptedUserText(Cp1252Input(input)));
}
