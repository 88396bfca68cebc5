#include "common/secret_text.h"

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/secret_list.h"

namespace mv {
namespace {

bool Inside(const void* pointer, const void* object, std::size_t size) {
    const auto place = reinterpret_cast<std::uintptr_t>(pointer);
    const auto start = reinterpret_cast<std::uintptr_t>(object);
    return place >= start && place < start + size;
}

// A string with a small-string buffer would keep these inside the object,
// wherever the object lives (the stack, a vector's storage).
TEST(SecretTextTest, KeepsEvenAOneByteTextOutsideTheObject) {
    for (const char* text : {"x", "short", "fifteen chars!!", "a passphrase of more than thirty-two bytes"}) {
        const SecretText secret(text);
        EXPECT_FALSE(Inside(secret.data(), &secret, sizeof secret)) << text;
        std::vector<SecretText> list(3, secret);
        for (const SecretText& held : list)
            EXPECT_FALSE(Inside(held.data(), list.data(), list.size() * sizeof(SecretText))) << text;
        EXPECT_EQ(list.back(), text);
    }
}

// Every operation, applied at random to a SecretText and to a std::string,
// leaves both with the same text, its NUL included: growth across the
// pool's block sizes, shrinking, self-appends, copies and moves.
TEST(SecretTextTest, BehavesAsAStringUnderEveryOperation) {
    std::mt19937 random(27);
    SecretText secret;
    std::string model;
    for (int step = 0; step < 20000; ++step) {
        const std::string piece(random() % 300, static_cast<char>('a' + random() % 26));
        switch (random() % 8) {
            case 0: secret.Append(piece); model += piece; break;
            case 1: secret.Append(piece.empty() ? '\0' : piece[0]); model += piece.empty() ? '\0' : piece[0]; break;
            case 2: {
                const std::size_t size = random() % (model.size() + 600);
                secret.Resize(size);
                model.resize(size, '\0');
                break;
            }
            case 3: secret.Append(secret.view().substr(model.size() / 2)); model += model.substr(model.size() / 2); break;
            case 4: secret.Assign(secret.view().substr(model.size() / 3)); model = model.substr(model.size() / 3); break;
            case 5: {
                SecretText copy(secret);
                secret = std::move(copy);
                EXPECT_TRUE(copy.empty());
                break;
            }
            case 6: secret.Reserve(random() % 9000); break;
            default:
                if (random() % 20 == 0) {
                    secret.Clear();
                    model.clear();
                }
        }
        ASSERT_EQ(secret.view(), model) << "step " << step;
        ASSERT_EQ(secret.c_str()[secret.size()], '\0') << "step " << step;
    }
}

TEST(SecretTextTest, TakesAStringAndWipesIt) {
    std::string held = "a passphrase taken whole, longer than any inline buffer";
    const char* bytes = held.data();
    const std::size_t size = held.size();
    const SecretText secret(std::move(held));
    EXPECT_EQ(secret, "a passphrase taken whole, longer than any inline buffer");
    // The moved-from string keeps its buffer in libstdc++; whatever it keeps is zero.
    if (held.capacity() >= size && held.data() == bytes) {
        EXPECT_EQ(std::string(bytes, size), std::string(size, '\0'));
    }
    EXPECT_TRUE(held.empty());
}

TEST(SecretListTest, CopiesAndMovesItsTexts) {
    SecretList list{"alice's passphrase", "bob's passphrase"};
    SecretList copy = CopyOf(list.values);
    SecretList moved = std::move(list);
    EXPECT_EQ(copy.values, moved.values);
    EXPECT_NE(copy.values.front().data(), moved.values.front().data());
    EXPECT_TRUE(list.values.empty());
}

}  // namespace
}  // namespace mv
