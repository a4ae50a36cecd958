// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/web/dom_batch.h"

#include <emscripten/val.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using emscripten::val;

namespace dom::batch {
namespace {

struct Buffer {
    std::vector<std::int32_t> words;
    std::string text;
};

Buffer& Pending()
{
    static Buffer pending;
    return pending;
}

// The length of valid UTF-8 in UTF-16 units, as the page counts its strings:
// one for each character, two for one beyond the Basic Multilingual Plane.
std::int32_t Utf16Length(std::string_view utf8)
{
    std::int32_t length = 0;
    for (const char byte : utf8) {
        const auto unit = static_cast<unsigned char>(byte);
        length += (unit & 0xC0U) != 0x80U ? 1 : 0;
        length += unit >= 0xF0U ? 1 : 0;
    }
    return length;
}

std::int32_t Address(const void* data)
{
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(data));
}

} // namespace

std::int32_t Name(std::string_view name)
{
    static std::unordered_map<std::string, std::int32_t> numbers;
    const auto [found, added] = numbers.try_emplace(std::string(name), static_cast<std::int32_t>(numbers.size()));
    if (added) {
        Write(Op::Name, {});
        WriteText(name);
    }
    return found->second;
}

void Write(Op op, std::initializer_list<std::int32_t> words)
{
    std::vector<std::int32_t>& pending = Pending().words;
    pending.push_back(static_cast<std::int32_t>(op));
    pending.insert(pending.end(), words);
}

void WriteText(std::string_view utf8)
{
    Pending().words.push_back(Utf16Length(utf8));
    Pending().text += utf8;
}

void Flush()
{
    if (Pending().words.empty()) {
        return;
    }
    // The page copies the words and decodes the text before it applies
    // them; what an event writes meanwhile goes into a new batch.
    const Buffer batch = std::exchange(Pending(), {});
    static const val apply = val::module_property("applyBatch");
    apply(Address(batch.words.data()), static_cast<std::int32_t>(batch.words.size()), Address(batch.text.data()),
          static_cast<std::int32_t>(batch.text.size()));
}

FlushAtEnd::~FlushAtEnd()
{
    Flush();
}

} // namespace dom::batch
