#include "vectors/test_vectors.h"

#include <stdexcept>

#include "support/hex.h"

namespace mv::test {

TestVector::TestVector(std::string_view name, std::string_view content) : name_(name) {
    for (const std::string& line : SplitLines(content)) {
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) throw std::runtime_error(name_ + ": no field in: " + line);
        // Expects a blank on both sides of '='. In "key = ab" it stands at 4: the name is the
        // first 3 characters and the value starts at 6. The min keeps an empty value within the
        // line, as in "key =".
        const std::size_t valueStart = std::min(equals + 2, line.size());  // one blank after '='
        fields_[line.substr(0, equals - 1)].push_back(line.substr(valueStart));
    }
}

std::optional<std::string> TestVector::Identification() const {
    if (!fields_.contains("identification")) return std::nullopt;
    return Value("identification");
}

std::optional<std::string> TestVector::Utf8Text() const {
    if (!fields_.contains("utf8")) return std::nullopt;
    return Bytes("utf8");
}

std::string TestVector::Value(const std::string& field) const {
    const auto found = fields_.find(field);
    // A repeated field is refused too, so a doubled line cannot pass unnoticed.
    if (found == fields_.end() || found->second.size() != 1) {
        throw std::runtime_error(name_ + ": no single field " + field);
    }
    return found->second.front();
}

std::string TestVector::Bytes(const std::string& field) const { return FromHex(Value(field)); }

LineList TestVector::Block() const { return fields_.at("block"); }

std::vector<TestVector> AllVectors() {
    std::vector<TestVector> vectors;
    for (const VectorFile& file : VectorFiles()) vectors.emplace_back(file.name, file.content);
    return vectors;
}

std::vector<TestVector> AllSealedVectors() {
    std::vector<TestVector> vectors;
    for (const VectorFile& file : SealedVectorFiles()) vectors.emplace_back(file.name, file.content);
    return vectors;
}

}  // namespace mv::test
