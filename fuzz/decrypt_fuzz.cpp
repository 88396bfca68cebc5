// Feeds arbitrary captured text to the whole decryption: the block reader,
// the armour decoder, the check-block trial and the envelope cut.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/line_list.h"
#include "fuzz_data_folder.h"
#include "ops/operations.h"
#include "ops/sealed_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static mv::Operations operations(mv::WorkingFiles::In(mv::fuzz::DataFolder()));
    // The first passphrase is the one the seed blocks were made with.
    static const mv::SecretText table[] = {"mutual passphrase", "", "another one"};
    // No sealed keys: a block may ask for up to 1 GiB of Argon2id. The sealed
    // reader is fuzzed with a cheap key in sealed_reader_fuzz.
    static mv::SealedKeyTable noSealedKeys{mv::SecretList{}};

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    operations.Decrypt(mv::SplitLines(text), table, &noSealedKeys);
    return 0;
}
