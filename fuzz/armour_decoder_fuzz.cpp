// Feeds any bytes to the decoding side of the armour: the armour decoder, the
// zero unescape, the block reader and the envelope cut. None may crash, the
// decoder's result never holds a zero byte, and armour text of escaped data
// (which holds no zero byte) decodes to that data again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "armour/armour_code.h"
#include "armour/message_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    if (mv::DecodeArmour(input).find('\0') != std::string::npos) std::abort();
    mv::UnescapeZeros(input);
    if (const auto body = mv::ReadBlockBody(input)) mv::DecodeArmour(*body);
    mv::CutEnvelope(input);

    if (input.find('\0') == std::string_view::npos) {
        const std::string armourText = mv::EncodeArmour(input);
        const std::string decoded = mv::DecodeArmour(armourText);
        if (decoded != input || mv::EncodeArmour(decoded) != armourText) std::abort();
    }
    return 0;
}
