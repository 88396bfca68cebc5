#pragma once
// The published test vectors of the message format (docs/format.md). Each
// file is lines of "name = value"; '#' starts a comment line. Text values are
// taken as written, byte values are hex; "block" repeats, one line of the
// block each.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_list.h"

namespace mv::test {

struct VectorFile {
    std::string_view name;
    std::string_view content;
};

// Every *.vec file of tests/vectors, compiled in: the classic form.
const std::vector<VectorFile>& VectorFiles();
// Every *.sealvec file: the sealed form, read by the same TestVector.
const std::vector<VectorFile>& SealedVectorFiles();

class TestVector {
public:
    TestVector(std::string_view name, std::string_view content);

    const std::string& Name() const { return name_; }
    std::string Passphrase() const { return Value("passphrase"); }
    std::optional<std::string> Identification() const;
    // The text, its lines each followed by CR LF: the envelope's bytes.
    std::string Text() const { return Bytes("text"); }
    // Present for a text in the Unicode form: the text in UTF-8 without the
    // form's mark, as a program holds it.
    std::optional<std::string> Utf8Text() const;
    std::string Bytes(const std::string& field) const;  // a hex field
    std::string Value(const std::string& field) const;  // a text field
    LineList Block() const;

private:
    std::string name_;
    std::map<std::string, std::vector<std::string>> fields_;
};

std::vector<TestVector> AllVectors();

// Bytes of any container as a string, for comparing them in hex.
template <class Bytes>
std::string AsText(const Bytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
std::vector<TestVector> AllSealedVectors();

}  // namespace mv::test
