#pragma once
// The SHA-1 digest of a text with our hash, for the tests.

#include <string>
#include <string_view>

#include "crypto/dcp_sha1.h"

namespace mv::test {

inline std::string Sha1(std::string_view message) {
    TDCP_sha1 hash;
    hash.Start();
    hash.AddText(message);
    std::string digest(TDCP_sha1::kDigestBytes, '\0');
    hash.Finish(digest.data());
    return digest;
}

}  // namespace mv::test
