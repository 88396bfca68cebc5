#include "support/random_lines.h"

#include <algorithm>
#include <random>

namespace mv::test {

LineList RandomLines(std::uint32_t seed, std::size_t characters) {
    std::mt19937 random(seed);
    LineList lines;
    std::size_t left = characters;
    while (left > 0) {
        std::string line(std::min<std::size_t>(left, random() % 90), ' ');
        for (char& c : line) {
            do c = static_cast<char>(random() % 256);
            while (c == '\r' || c == '\n');
        }
        left -= line.size();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace mv::test
