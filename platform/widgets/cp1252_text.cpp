// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/cp1252_text.h"

#include "platform/cp1252.h"

#include <QList>

#include <algorithm>
#include <iterator>

namespace {

// A character that shows nothing and yet would count and encode: the C0
// controls but the tab and the line feed, DEL, and the C1 controls.
[[nodiscard]] bool IsInvisibleControl(char32_t character)
{
    constexpr char32_t FirstVisible = 0x20;
    constexpr char32_t Delete = 0x7F;
    constexpr char32_t LastC1 = 0x9F;
    if (character < FirstVisible) {
        return character != U'\t' && character != U'\n';
    }
    return character >= Delete && character <= LastC1;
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
    const QList<uint> characters = text.toUcs4();
    std::string bytes;
    std::transform(characters.begin(), characters.end(), std::back_inserter(bytes),
                   [](uint character) { return static_cast<char>(UnicodeToCp1252(character).value_or('?')); });
    return bytes;
}

QString AcceptedInput(const QString& input)
{
    QString kept;
    for (const char32_t character : input.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (!IsInvisibleControl(character) && UnicodeToCp1252(character)) {
            kept.append(QChar(static_cast<char16_t>(character)));
        }
    }
    return kept;
}
