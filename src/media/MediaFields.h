#pragma once
// The three media fields every screen keeps for its commands: the text it sent last, the
// 128-character reply buffer (127 passed as its size, the reply ended by a NUL and older
// text left behind it) and the result of the last call.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace media {

struct MediaFields {
    std::string MciCommand;
    std::array<char, 128> MciReply{};
    std::int32_t MciResult = 0;

    // The reply text: the buffer up to its first NUL.
    std::string_view reply() const;
};

} // namespace media
