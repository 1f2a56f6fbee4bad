// The media command parser on any text: it returns 0 or an error code and never reads or
// writes out of bounds; a parsed command holds only what the text gave it.

#include "platform/mci/MciCommandParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::MciCommand command;
    const std::uint32_t result = platform::MciCommandParser::parse(text, command);
    // Whatever was taken out of the text cannot be longer than the text.
    if (result == 0 && command.target.size() + command.alias.size() + command.type.size() > size)
        std::abort();
    return 0;
}
