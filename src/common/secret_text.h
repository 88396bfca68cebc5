#pragma once
// The one type for a secret text (a passphrase, the password, the store's
// plain text): its bytes live only in the locked pool (locked_pool.h), never
// inside the object itself, so a SecretText on the stack or in a vector
// holds no secret byte where it stands. Every buffer it drops (when it grows,
// is assigned, moved from or destroyed) is wiped at once.
//
// Texts enter by a copy (from a view or a literal) or by taking a
// std::string, which is wiped then. They leave as views: a copy made from
// one (for a control of the platform, a conversion) is the caller's to wipe.

#include <cstddef>
#include <string>
#include <string_view>

namespace mv {

class SecretText {
public:
    SecretText() noexcept = default;
    // Copies: `text` stays its holder's to wipe.
    SecretText(const char* text) : SecretText(std::string_view(text)) {}
    SecretText(const std::string& text) : SecretText(std::string_view(text)) {}
    explicit SecretText(std::string_view text);
    // Takes the text of `text` and wipes it.
    SecretText(std::string&& text);
    SecretText(const SecretText& other) : SecretText(other.view()) {}
    SecretText(SecretText&& other) noexcept;
    SecretText& operator=(const SecretText& other);
    SecretText& operator=(SecretText&& other) noexcept;
    ~SecretText() { Release(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* data() const { return data_ != nullptr ? data_ : ""; }
    char* data() { return data_; }
    // Ended by a NUL byte, for the C interfaces of the toolkits.
    const char* c_str() const { return data(); }
    std::string_view view() const { return {data(), size_}; }
    operator std::string_view() const { return view(); }
    char operator[](std::size_t index) const { return data_[index]; }

    void Assign(std::string_view text);
    void Append(std::string_view text);
    void Append(char c) { Append(std::string_view(&c, 1)); }
    // `size` bytes: the first ones kept, new ones zero.
    void Resize(std::size_t size);
    // Room for `size` bytes without a further move.
    void Reserve(std::size_t size);
    // Wipes the text and gives its block back.
    void Clear() noexcept { Release(); }

    friend bool operator==(const SecretText& a, const SecretText& b) { return a.view() == b.view(); }
    friend bool operator==(const SecretText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const SecretText& a, const char* b) { return a.view() == std::string_view(b); }
    friend bool operator==(const SecretText& a, const std::string& b) { return a.view() == b; }

private:
    void Release() noexcept;

    char* data_ = nullptr;     // size_ bytes and a NUL, in the locked pool
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;  // of the block, NUL included
};

}  // namespace mv
