// SPDX-License-Identifier: GPL-3.0-or-later
#include "user_text.h"

#include "alphabet/decimal_alphabet.h"
#include "base/cp1252.h"

#include <QList>

#include <numeric>

namespace {

// The one form of line break that WithLineFeeds leaves, so the counting code has a single
// character to test for.
constexpr char32_t LineFeed = U'\n';

// Shows nothing, so the memo never takes it: a control character other than
// the tab and the line break (C0, DEL, C1).
[[nodiscard]] bool IsHiddenControl(char32_t character)
{
    // This tests code points, not Windows-1252 bytes: the euro sign is byte 0x80 but U+20AC here,
    // so it is not hidden.
    return (character < 0x20 && character != U'\t' && character != LineFeed) || (character >= 0x7F && character < 0xA0);
}

// The input with every kind of line break as one line feed.
[[nodiscard]] QString WithLineFeeds(QString text)
{
    // The pair has to go first: if the single "\r" were replaced before it, "\r\n" would become
    // two line feeds.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

} // namespace

QString AllCp1252Characters()
{
    QString characters;
    for (int byte = 0; byte < 256; ++byte) {
        // Byte and position agree in the result, which RandomUser uses as an index. The length
        // passed to fromUcs4 below keeps the NUL of byte 0; without it the call would stop at the
        // zero and the rest would shift.
        const char32_t character = Cp1252ToUnicode(static_cast<unsigned char>(byte));
        characters += QString::fromUcs4(&character, 1);
    }
    return characters;
}

const std::vector<CharacterClass>& CharactersOutsideCp1252()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<CharacterClass> classes{
        {QStringLiteral("emoji"), QString::fromUtf8("\U0001F600\U0001F510\U0001F4A9")},
        {QStringLiteral("emoji with skin tone and joiners"),
         QString::fromUtf8("\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\u200D\U0001F467")},
        {QStringLiteral("CJK"), QString::fromUtf8("\u6F22\u5B57\u304B\u306A\uD55C")},
        {QStringLiteral("Cyrillic and Greek"), QString::fromUtf8("\u0416\u0436\u03A9\u03C9")},
        {QStringLiteral("right to left"), QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \u0633\u0644\u0627\u0645")},
        {QStringLiteral("combining marks into the alphabet"),
         QString::fromUtf8("u\u0308A\u0308o\u0308")},
        {QStringLiteral("combining marks into Windows-1252"), QString::fromUtf8("e\u0301A\u030An\u0303")},
        {QStringLiteral("combining marks without a composed form"), QString::fromUtf8("q\u0307\u0301x\u20DD")},
        {QStringLiteral("zero-width and format characters"),
         QString::fromUtf8("\u200B\u200C\u200D\u2060\uFEFF\u202E")},
        {QStringLiteral("line and paragraph separators"), QString::fromUtf8("a\u2028b\u2029c")},
        {QStringLiteral("text document internals"), QString::fromUtf8("\uFDD0\uFDD1\uFFFC\uFFFD")},
        {QStringLiteral("private use and noncharacters"),
         QString::fromUtf8("\uE000\uF8FF\uFFFF\U0010FFFD")},
        {QStringLiteral("letters near Windows-1252"), QString::fromUtf8("\u0141\u0131\u1E9E\u2126\u212B")},
        {QStringLiteral("mathematical letters"), QString::fromUtf8("\U0001D400\U0001D7D8")},
    };
    return classes;
}

std::string MemoTextOf(const QString& input, int limit)
{
    std::string text;
    int counted = 0;
    // Composing comes before the conversion: "u" with U+0308 becomes one "ü", which has a byte,
    // while the mark alone has none and would leave a bare "u".
    for (const char32_t character : WithLineFeeds(input.normalized(QString::NormalizationForm_C)).toUcs4()) {
        const std::optional<unsigned char> byte = UnicodeToCp1252(character);
        // Past this test byte holds a value for everything but the line feed, which the code below
        // handles before it reads byte.
        if (IsHiddenControl(character) || (character != LineFeed && !byte))
            continue;
        const int length = character == LineFeed ? 2 : 1;
        // Ends the text instead of skipping one character: with 399 counted and a limit of 400, a
        // line break would make 401, and a letter after it is left out too.
        if (counted + length > limit)
            break;
        counted += length;
        if (character == LineFeed)
            text += "\r\n";
        else
            text += static_cast<char>(*byte);
    }
    return text;
}

int CountedLength(const QString& text)
{
    // Counts code points, so an emoji is one although QString stores two units. "a\r\nb" gives 1 +
    // 2 + 1 = 4.
    const QList<uint> characters = WithLineFeeds(text).toUcs4();
    return std::accumulate(characters.begin(), characters.end(), 0,
                           [](int length, uint character) { return length + (character == LineFeed ? 2 : 1); });
}

std::string ReceivedText(const std::string& cp1252Text)
{
    std::string received;
    // One byte in, one byte out, so the length stays the same; a line break is looked up as two
    // separate bytes.
    for (const char character : cp1252Text)
        received += EncodeSymbol(character) ? character : '#';
    return received;
}
