#pragma once
// Overwrites memory that held key material with zero bytes, in a way the
// compiler may not remove as a dead store.

#include <cstddef>
#include <string>

namespace mv {

void SecureWipe(void* data, std::size_t size);

// Wipes the string's whole capacity, then empties it.
void SecureWipe(std::string& text);
// The same for the UTF-16 copies that Windows' controls take and give.
void SecureWipe(std::wstring& text);

// Wipes the 64 KiB of stack below the caller's frame, where the functions it
// called left their locals: a cipher's last block of plain text, pieces of a
// password. libsodium's sodium_stackzero.
void WipeStackBelow();

}  // namespace mv
