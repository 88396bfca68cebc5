#include "platform/linux/atspi_toolkit.h"

namespace mv::atspi {
namespace {

// The length of the UTF-8 sequence that starts with `lead`; 1 for a byte
// that cannot start one, so that a broken text still advances.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::size_t UnitsOfSequence(std::size_t sequenceLength, TextUnit unit) {
    switch (unit) {
        case TextUnit::CodePoint: return 1;
        case TextUnit::Utf16: return sequenceLength == 4 ? 2 : 1;
        case TextUnit::Utf8Byte: return sequenceLength;
    }
    return 1;
}

bool Is(std::string_view name, std::string_view wanted) {
    if (name.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((name[i] | 0x20) != (wanted[i] | 0x20)) return false;
    return true;
}

}  // namespace

ToolkitQuirks QuirksOf(std::string_view toolkitName) {
    if (Is(toolkitName, "Qt")) return {TextUnit::Utf16, TextUnit::Utf16, false};
    if (Is(toolkitName, "Gecko")) return {TextUnit::CodePoint, TextUnit::Utf8Byte, true};
    if (Is(toolkitName, "Chromium")) return {TextUnit::CodePoint, TextUnit::Utf8Byte, false, true};
    return {};
}

std::size_t CountUnits(std::string_view text, TextUnit unit) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        units += UnitsOfSequence(length, unit);
        at += length;
    }
    return units;
}

std::size_t ByteIndexOf(std::string_view text, std::size_t units, TextUnit unit) {
    std::size_t at = 0;
    std::size_t counted = 0;
    while (at < text.size() && counted < units) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        counted += UnitsOfSequence(length, unit);
        at += length;
    }
    return at < text.size() ? at : text.size();
}

std::size_t SelectionByteIndex(std::string_view text, std::size_t offset, const ToolkitQuirks& quirks) {
    std::size_t units = offset;
    // Undoes the second count: as many UTF-16 units as the reported code points span.
    if (quirks.selectionRecountedAsCodePoints)
        units = CountUnits(text.substr(0, ByteIndexOf(text, offset, TextUnit::CodePoint)), TextUnit::Utf16);
    return ByteIndexOf(text, units, quirks.offsets);
}

std::string WithoutFeff(std::string_view text) {
    static constexpr std::string_view kFeff = "\xEF\xBB\xBF";
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, kFeff.size()) == kFeff) {
            at += kFeff.size();
            continue;
        }
        result += text[at++];
    }
    return result;
}

}  // namespace mv::atspi
