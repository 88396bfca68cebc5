/*
 * Both steps join file reading and writing to the pure coding functions: UUencode escapes before
 * it armours, and UUdecode undoes the two layers in the opposite order.
 */
#include "armour/armour_code.h"
#include "common/file_io.h"

namespace mv {

void UUencode(const std::filesystem::path& encryptedFile, std::string& armourBuffer) {
    const std::string escaped = EscapeZeros(ReadFile(encryptedFile));
    WriteFile(encryptedFile, escaped);
    armourBuffer = EncodeArmour(escaped);
}

void UUdecode(const std::filesystem::path& sourceFile, const std::filesystem::path& encryptedFile,
              std::string& armourBuffer) {
    armourBuffer = DecodeArmour(ReadFile(sourceFile));
    WriteFile(encryptedFile, UnescapeZeros(armourBuffer));
}

}  // namespace mv
