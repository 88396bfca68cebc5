/*
 * Runs the armour steps that work on files, inside temporary folders. UUencode escapes a file in
 * place and puts its armour text in the buffer; UUdecode turns armour text from one file into
 * escaped bytes in the buffer and unescaped bytes in another file. Buffers and the target file
 * start with old content to show that it is replaced, not added to.
 */
#include <gtest/gtest.h>

#include "armour/armour_code.h"
#include "common/file_io.h"
#include "common/line_list.h"
#include "support/hex.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::FromHex;

TEST(ArmourWorkingFiles, EncodeEscapesTheFileAndFillsTheBuffer) {
    test::TempDir dir;
    const auto encrypted = dir / "encrypted.mvd";
    WriteFile(encrypted, FromHex("00 41 00 00 42"));
    std::string armourBuffer = "old armour text";

    UUencode(encrypted, armourBuffer);

    // Each zero byte becomes the three bytes 07 08 07, so the 5 bytes of the file grow to 11.
    const std::string escaped = FromHex("070807 41 070807 070807 42");
    EXPECT_EQ(ReadFile(encrypted), escaped);
    EXPECT_EQ(armourBuffer, EncodeArmour(escaped));
}

TEST(ArmourWorkingFiles, DecodeFillsTheBufferAndWritesTheUnescapedFile) {
    test::TempDir dir;
    const auto source = dir / "source.mvd";
    const auto encrypted = dir / "encrypted.mvd";
    const std::string escaped = FromHex("070807 41 070807 070807 42 ff");
    // As the block reader saves it: the armour text, the end line and what followed.
    WriteFile(source, JoinLines({EncodeArmour(escaped) + "*** End Marrowvane Message ***", "Regards"}));
    WriteFile(encrypted, "older and longer content of the working file");
    std::string armourBuffer = "old";

    UUdecode(source, encrypted, armourBuffer);

    // The buffer keeps the escaped form.
    EXPECT_EQ(armourBuffer, escaped);
    EXPECT_EQ(ReadFile(encrypted), FromHex("00 41 00 00 42 ff"));
}

TEST(ArmourWorkingFiles, MissingFileThrows) {
    test::TempDir dir;
    std::string armourBuffer;
    EXPECT_THROW(UUencode(dir / "missing.mvd", armourBuffer), IoError);
    EXPECT_THROW(UUdecode(dir / "missing.mvd", dir / "encrypted.mvd", armourBuffer), IoError);
    // The source is readable now, so the error has to come from writing into the missing folder.
    WriteFile(dir / "source.mvd", "QUJD\r\n");
    EXPECT_THROW(UUdecode(dir / "source.mvd", dir / "no-such-folder" / "encrypted.mvd", armourBuffer), IoError);
}

}  // namespace
}  // namespace mv
