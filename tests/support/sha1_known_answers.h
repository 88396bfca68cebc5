#pragma once
// SHA-1's known answers: FIPS 180-1, Appendices A, B and C (one block, two
// blocks, and 15,626 blocks), and the empty message's widely published digest.

#include <string>
#include <vector>

namespace mv::test {

struct Sha1KnownAnswer {
    std::string message;
    const char* digest;  // hex, in groups of eight digits
};

inline const std::vector<Sha1KnownAnswer>& Sha1KnownAnswers() {
    static const std::vector<Sha1KnownAnswer> answers = {
        {"abc", "a9993e36 4706816a ba3e2571 7850c26c 9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e44 1c3bd26e baae4aa1 f95129e5 e54670f1"},
        {std::string(1000000, 'a'), "34aa973c d4c4daa4 f61eeb2b dbad2731 6534016f"},
        {"", "da39a3ee 5e6b4b0d 3255bfef 95601890 afd80709"},
    };
    return answers;
}

}  // namespace mv::test
