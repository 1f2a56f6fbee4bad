#pragma once
// Takes a media command text apart: the verb, the device name or file element (a quoted
// element may hold blanks, keywords and quotes, each quote written twice), then the flags
// and values that verb allows. Keywords compare without regard to case; a rectangle's
// numbers must fit the toolkit's 16 bits. It checks the form only; whether the device
// exists or can do the command is the media interface's business.

#include "platform/Clock.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class MciVerb { Open, Close, Play, Stop, Status, Window, Where, Put };

struct MciCommand {
    MciVerb verb = MciVerb::Open;
    std::string target; // without its quotes, a doubled quote read as one
    bool quoted = false;
    bool wait = false;
    // open
    std::string alias;
    std::string type; // lower case
    // play
    std::optional<Millis> from, to;
    // status: "position", "length" or "mode"; where: "destination" or "source" (lower case)
    std::string item;
    // window: a handle, or none for "handle default"
    std::optional<int> handle;
    // put destination [at l t w h]
    std::optional<Rect> at;
};

class MciCommandParser {
public:
    // 0 and the command, or the mcierr code of what is wrong with the text.
    static std::uint32_t parse(std::string_view text, MciCommand& out);
};

} // namespace platform
