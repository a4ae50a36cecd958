// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/win32/font_cache.h"

#include "faces/win32/screen_scale.h"
#include "faces/win32/wide_text.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace {

// One memory device context for every measurement: a screen's device
// context is made afresh for each, which costs more than the measurement.
HDC MeasuringDc()
{
    static HDC const dc = CreateCompatibleDC(nullptr);
    return dc;
}

// Whether a typeface of that name is installed.
bool IsInstalled(const std::wstring& family)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(
        MeasuringDc(), &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM seen) {
            *reinterpret_cast<bool*>(seen) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// The first of the font's families that is installed, else its last.
const FontFamily& FamilyAtHand(const FontSpec& font)
{
    const auto installed = std::find_if(font.families.begin(), font.families.end(),
                                        [](const FontFamily& family) { return IsInstalled(WideFromUtf8(family.name)); });
    return installed != font.families.end() ? *installed : font.families.back();
}

TEXTMETRICW MetricsOf(HFONT font)
{
    const MeasuringContext measuring(font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring.Get(), &metrics);
    return metrics;
}

// One font object for each font at each scale.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache()
    {
        for (const auto& [key, font] : fonts_)
            DeleteObject(font);
    }

    HFONT For(const FontSpec& font)
    {
        const int height = ScreenScale::Scaled(font.pixelHeight);
        const auto key = std::make_tuple(std::string(font.families.front().name), height, font.bold);
        if (const auto kept = fonts_.find(key); kept != fonts_.end())
            return kept->second;
        return fonts_.emplace(key, MakeFont(font, height)).first->second;
    }

private:
    std::map<std::tuple<std::string, int, bool>, HFONT> fonts_;
};

} // namespace

MeasuringContext::MeasuringContext(HFONT font)
    : dc_(MeasuringDc())
    , before_(SelectObject(dc_, font))
{
}

MeasuringContext::~MeasuringContext()
{
    SelectObject(dc_, before_);
}

HFONT MakeFont(const FontSpec& font, int pixelHeight)
{
    const FontFamily& family = FamilyAtHand(font);
    LOGFONTW description{};
    // A negative height is the character height, without the internal leading.
    description.lfHeight = -pixelHeight;
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    WideFromUtf8(family.name).copy(description.lfFaceName, LF_FACESIZE - 1);
    if (family.stretch == 100)
        return CreateFontIndirectW(&description);
    // A stand-in narrowed to take about the designed widths.
    HFONT const natural = CreateFontIndirectW(&description);
    description.lfWidth = MulDiv(MetricsOf(natural).tmAveCharWidth, family.stretch, 100);
    DeleteObject(natural);
    return CreateFontIndirectW(&description);
}

HFONT SharedFont(const FontSpec& font)
{
    static FontCache fonts;
    return fonts.For(font);
}

int LineHeight(HFONT font)
{
    return MetricsOf(font).tmHeight;
}
