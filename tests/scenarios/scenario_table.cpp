// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scenarios/scenario_table.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace {

[[noreturn]] void Unreadable(int line, const std::string& why)
{
    throw std::runtime_error("scenarios line " + std::to_string(line) + ": " + why);
}

void AppendUtf8(std::string& out, char32_t character)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// A quoted text from its opening quote at `at`; `at` ends after the closing one.
std::string QuotedText(std::string_view text, std::size_t& at, int line)
{
    std::string decoded;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] != '\\') {
            decoded += text[at];
            continue;
        }
        if (++at == text.size())
            Unreadable(line, "a text ends in \\");
        switch (text[at]) {
        case 'r': decoded += '\r'; break;
        case 'n': decoded += '\n'; break;
        case '"': decoded += '"'; break;
        case '\\': decoded += '\\'; break;
        case 'u':
            if (at + 4 >= text.size())
                Unreadable(line, "\\u needs four hexadecimal digits");
            AppendUtf8(decoded, static_cast<char32_t>(std::stoul(std::string(text.substr(at + 1, 4)), nullptr, 16)));
            at += 4;
            break;
        default: Unreadable(line, std::string("unknown escape \\") + text[at]);
        }
    }
    if (at == text.size())
        Unreadable(line, "a text has no closing quote");
    ++at;
    return decoded;
}

// A quoted text from its opening quote at `at`, repeated by "*N" behind it
// and joined by "+" with the quoted texts that follow; `at` ends after it.
std::string JoinedText(std::string_view text, std::size_t& at, int line)
{
    std::string joined;
    for (;;) {
        const std::string piece = QuotedText(text, at, line);
        std::size_t times = 1;
        if (at < text.size() && text[at] == '*') {
            const std::size_t digits = text.find_first_not_of("0123456789", at + 1);
            const std::size_t end = digits == std::string_view::npos ? text.size() : digits;
            if (end == at + 1)
                Unreadable(line, "* needs a number of times");
            times = std::stoul(std::string(text.substr(at + 1, end - at - 1)));
            at = end;
        }
        for (std::size_t each = 0; each < times; ++each)
            joined += piece;
        if (at + 1 >= text.size() || text[at] != '+' || text[at + 1] != '"')
            return joined;
        ++at;
    }
}

// The words and quoted texts of a line.
std::vector<std::string> Words(std::string_view text, int line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
        } else if (text[at] == '"') {
            words.push_back(JoinedText(text, at, line));
        } else {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            words.emplace_back(text.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

// "fails on FACE: REASON" and "skip on FACE: REASON".
void ReadFaceMark(std::string_view rest, std::map<std::string, std::string>& marks, int line)
{
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos || colon + 2 > rest.size())
        Unreadable(line, "a face's mark needs \"FACE: REASON\"");
    marks[std::string(rest.substr(0, colon))] = std::string(rest.substr(colon + 2));
}

} // namespace

std::vector<Scenario> ReadScenarios(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<Scenario> scenarios;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string::npos || text[start] == '#')
            continue;
        const std::string_view content = std::string_view(text).substr(start);
        if (content.starts_with("scenario ")) {
            scenarios.push_back({line, std::string(content.substr(9)), {}, {}, {}});
            continue;
        }
        if (scenarios.empty())
            Unreadable(line, "a step before the first scenario");
        Scenario& scenario = scenarios.back();
        if (content.starts_with("fails on ")) {
            ReadFaceMark(content.substr(9), scenario.failsOn, line);
        } else if (content.starts_with("skip on ")) {
            ReadFaceMark(content.substr(8), scenario.skippedOn, line);
        } else {
            std::vector<std::string> words = Words(content, line);
            std::string verb = words.front();
            words.erase(words.begin());
            if (verb == "expect") {
                if (words.empty())
                    Unreadable(line, "expect what?");
                verb += " " + words.front();
                words.erase(words.begin());
            }
            scenario.steps.push_back({line, verb, words});
        }
    }
    return scenarios;
}

std::vector<Scenario> ProjectScenarios()
{
    return ReadScenarios(RSA_SCENARIOS_FILE);
}
