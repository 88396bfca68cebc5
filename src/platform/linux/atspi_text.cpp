#include "platform/linux/atspi_text.h"

namespace mv::atspi {
namespace {

// U+FFFC, which stands in a container's text for each object embedded in it.
constexpr std::string_view kEmbeddedObject = "\xEF\xBF\xBC";

// Objects whose text stands on lines of its own inside a container.
bool IsBlock(AtspiRole role) {
    switch (role) {
        case ATSPI_ROLE_PARAGRAPH:
        case ATSPI_ROLE_SECTION:
        case ATSPI_ROLE_HEADING:
        case ATSPI_ROLE_LIST:
        case ATSPI_ROLE_LIST_ITEM:
        case ATSPI_ROLE_BLOCK_QUOTE:
        case ATSPI_ROLE_TEXT:
        case ATSPI_ROLE_ENTRY: return true;
        default: return false;
    }
}

// Line ends as a reader compares them: Qt turns CR LF into LF when it takes a text.
std::string WithLfLineEnds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r') {
            result += '\n';
            if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

std::size_t SequenceEnd(std::string_view text, std::size_t at) {
    return ByteIndexOf(text.substr(at), 1, TextUnit::CodePoint) + at;
}

}  // namespace

std::string ObjectText::Shown(std::string_view raw) const {
    return quirks_.addsFeffAfterEmoji ? WithoutFeff(raw) : std::string(raw);
}

std::optional<std::string> ObjectText::Raw() const {
    Ref<AtspiText> text(atspi_accessible_get_text_iface(object_));
    if (!text) return std::string();
    const int count = Checked([&](GError** error) { return atspi_text_get_character_count(text.get(), error); });
    if (count < 0) return std::nullopt;
    if (count == 0) return std::string();
    gchar* read = Checked([&](GError** error) { return atspi_text_get_text(text.get(), 0, count, error); });
    if (read == nullptr) return std::nullopt;
    std::string result(read);
    g_free(read);
    if (CountUnits(result, quirks_.offsets) != static_cast<std::size_t>(count)) return std::nullopt;
    return result;
}

std::optional<std::string> ObjectText::Whole() const {
    std::optional<std::string> raw = Raw();
    if (!raw) return std::nullopt;
    Ref<AtspiHypertext> hypertext;
    if (raw->find(kEmbeddedObject) != std::string::npos)
        hypertext = Ref<AtspiHypertext>(atspi_accessible_get_hypertext_iface(object_));
    if (!hypertext) return Shown(*raw);

    // Each embedded object's own text in its place, blocks on lines of their own.
    std::string whole;
    bool afterBlock = false;
    std::size_t offset = 0;
    for (std::size_t at = 0; at < raw->size();) {
        const std::size_t end = SequenceEnd(*raw, at);
        const std::string_view sequence = std::string_view(*raw).substr(at, end - at);
        if (sequence == kEmbeddedObject) {
            const int index = Checked([&](GError** error) {
                return atspi_hypertext_get_link_index(hypertext.get(), static_cast<int>(offset), error);
            });
            Ref<AtspiHyperlink> link(index < 0 ? nullptr : Checked([&](GError** error) {
                return atspi_hypertext_get_link(hypertext.get(), index, error);
            }));
            Accessible child(!link ? nullptr : Checked([&](GError** error) {
                return atspi_hyperlink_get_object(link.get(), 0, error);
            }));
            if (child) {
                const bool block = IsBlock(Checked([&](GError** error) {
                    return atspi_accessible_get_role(child.get(), error);
                }));
                const std::optional<std::string> inner = ObjectText(child.get(), quirks_).Whole();
                if (!inner) return std::nullopt;
                if ((block || afterBlock) && !whole.empty() && whole.back() != '\n') whole += '\n';
                whole += *inner;
                afterBlock = block;
            }
        } else {
            if (afterBlock && sequence != "\n" && !whole.empty() && whole.back() != '\n') whole += '\n';
            afterBlock = false;
            whole += sequence;
        }
        offset += CountUnits(sequence, quirks_.offsets);
        at = end;
    }
    return Shown(whole);
}

std::optional<std::pair<int, int>> ObjectText::SelectedRange() const {
    Ref<AtspiText> text(atspi_accessible_get_text_iface(object_));
    if (!text) return std::nullopt;
    const int count = Checked([&](GError** error) { return atspi_text_get_n_selections(text.get(), error); });
    if (count <= 0) return std::nullopt;
    AtspiRange* range = Checked([&](GError** error) { return atspi_text_get_selection(text.get(), 0, error); });
    if (range == nullptr) return std::nullopt;
    const std::pair<int, int> selected{std::min(range->start_offset, range->end_offset),
                                       std::max(range->start_offset, range->end_offset)};
    g_free(range);
    if (selected.first < 0 || selected.first == selected.second) return std::nullopt;
    return selected;
}

std::optional<TextAroundSelection> ObjectText::AroundSelection() const {
    const std::optional<std::pair<int, int>> range = SelectedRange();
    if (!range) return std::nullopt;
    const std::optional<std::string> raw = Raw();
    // A container's offsets count its embedded objects as one character each:
    // the selection inside them is not placed here.
    if (!raw || raw->find(kEmbeddedObject) != std::string::npos) return std::nullopt;
    const std::size_t start = SelectionByteIndex(*raw, static_cast<std::size_t>(range->first), quirks_);
    const std::size_t end = SelectionByteIndex(*raw, static_cast<std::size_t>(range->second), quirks_);
    const std::string_view whole(*raw);
    return TextAroundSelection{Shown(whole.substr(0, start)), Shown(whole.substr(start, end - start)),
                               Shown(whole.substr(end))};
}

bool ObjectText::ReadsBack(std::string_view expected) const {
    const std::optional<std::string> written = Whole();
    return written && WithLfLineEnds(*written) == WithLfLineEnds(Shown(expected));
}

bool ObjectText::Replace(std::string_view text) const {
    Ref<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(object_));
    if (!editable) return false;
    const std::string contents(text);
    Checked([&](GError** error) {
        return atspi_editable_text_set_text_contents(editable.get(), contents.c_str(), error);
    });
    return ReadsBack(text);
}

bool ObjectText::DeleteSelection() const {
    Ref<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(object_));
    if (!editable) return false;
    const std::optional<TextAroundSelection> around = AroundSelection();
    if (!around) return true;
    const std::pair<int, int> range = *SelectedRange();
    Checked([&](GError** error) {
        return atspi_editable_text_delete_text(editable.get(), range.first, range.second, error);
    });
    return ReadsBack(around->before + around->after);
}

bool ObjectText::ReplaceSelection(std::string_view text) const {
    Ref<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(object_));
    if (!editable) return false;
    std::optional<TextAroundSelection> around = AroundSelection();
    int position = 0;
    if (around) {
        const std::pair<int, int> range = *SelectedRange();
        Checked([&](GError** error) {
            return atspi_editable_text_delete_text(editable.get(), range.first, range.second, error);
        });
        position = range.first;
    } else {
        // Nothing selected: the text goes in at the caret.
        const std::optional<std::string> raw = Raw();
        if (!raw || raw->find(kEmbeddedObject) != std::string::npos) return false;
        Ref<AtspiText> reader(atspi_accessible_get_text_iface(object_));
        position = std::max(0, Checked([&](GError** error) {
                                   return atspi_text_get_caret_offset(reader.get(), error);
                               }));
        const std::size_t caret = ByteIndexOf(*raw, static_cast<std::size_t>(position), quirks_.offsets);
        around = TextAroundSelection{Shown(std::string_view(*raw).substr(0, caret)), {},
                                     Shown(std::string_view(*raw).substr(caret))};
    }
    const std::string inserted(text);
    const int length = static_cast<int>(CountUnits(inserted, quirks_.insertLength));
    Checked([&](GError** error) {
        return atspi_editable_text_insert_text(editable.get(), position, inserted.c_str(), length, error);
    });
    return ReadsBack(around->before + inserted + around->after);
}

}  // namespace mv::atspi
