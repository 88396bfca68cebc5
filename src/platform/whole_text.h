#pragma once
// Reading another program's text whole, by the get-text-length question and
// a get-text message with room for that length. The length is only a hint:
// the text may grow between the two messages, and some windows answer the
// question with less than they hold (or 0). One spare character in the
// buffer tells: a read that fills it did not get the whole text, and is made
// again with more room.

#include <cstddef>
#include <functional>
#include <optional>

namespace mv {

// The longest text read, in characters: beyond it a window's text is refused
// rather than held in memory, or cut.
inline constexpr std::size_t kLongestWindowText = std::size_t{1} << 24;

// `askLength` answers the get-text-length question; `read` sends the get-text
// message with room for `capacity` characters (its terminating NUL included)
// and returns how many it copied. Returns the count of the read that took the
// whole text, or nullopt when no read within kLongestWindowText did.
std::optional<std::size_t> ReadWholeText(const std::function<std::size_t()>& askLength,
                                         const std::function<std::size_t(std::size_t capacity)>& read);

}  // namespace mv
