#pragma once
// The form a correspondent reads: classic, which every version reads, or
// sealed, which this version writes and reads.

#include <optional>
#include <string_view>

namespace mv {

enum class MessageForm { Classic, Sealed };

inline constexpr std::string_view MessageFormName(MessageForm form) {
    return form == MessageForm::Sealed ? "sealed" : "classic";
}

// "classic" or "sealed"; nothing for any other name.
inline constexpr std::optional<MessageForm> MessageFormNamed(std::string_view name) {
    if (name == "classic") return MessageForm::Classic;
    if (name == "sealed") return MessageForm::Sealed;
    return std::nullopt;
}

}  // namespace mv
