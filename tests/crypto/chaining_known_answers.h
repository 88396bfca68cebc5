#pragma once
// Known answers of the chaining: Blowfish keyed with `key` and the chain
// started from `iv` (empty: none given, so the chain starts from the
// encryption of the all-zero block under the key); `plain` encrypted with one
// call gives `cipher`. The row with key 0123...87 and the 32-byte text
// "7654321 Now is the time for " plus four zero bytes is the published
// Blowfish CBC test vector (Eric Young's set, distributed with the Blowfish
// reference code); whole blocks are plain CBC, so it applies unchanged. The
// other rows, with tails, were computed once by this implementation, and the
// OpenSSL comparison checks every row against OpenSSL's Blowfish with the
// chaining rebuilt on it.

namespace mv::test {

struct ChainingKnownAnswer {
    const char* key;
    const char* iv;
    const char* plain;
    const char* cipher;
};

inline constexpr ChainingKnownAnswer kChainingKnownAnswers[] = {
    {"0123456789abcdeff0e1d2c3b4a59687", "fedcba9876543210",
     "37363534333231204e6f77206973207468652074696d6520666f722000000000",
     "6b77b4d63006dee605b156e27403979358deb9e7154616d959f1652bd5ff92cc"},
    {"0123456789abcdeff0e1d2c3b4a59687", "fedcba9876543210",
     "37363534333231204e6f77206973207468652074696d6520666f72207461696c",
     "6b77b4d63006dee605b156e27403979358deb9e7154616d995ac6cce7cc5d8e5"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "", "7461696c21", "d0cec7f8c5"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "",
     "74687265652077686f6c6520626c6f636b7320686572652e", "5e154fd2f205041feb365ae30677b5e2eab486a7c7745f00"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "",
     "74687265652077686f6c6520626c6f636b7320616e642061207461696c",
     "5e154fd2f205041feb365ae30677b5e252d6cbc8b00ca905a5284a895d"},
};

}  // namespace mv::test
