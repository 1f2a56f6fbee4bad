#pragma once
// The media operations every screen uses: SendMci through the screen's own fields,
// PlayClick (the blocking click by path through the self-reporting call), ResPath, and
// picture loading into holders. Command texts quote file paths, a quote in a path written
// twice, so that a program folder with blanks, quotes or words such as "alias" or "wait"
// in it cannot change a command.

#include "media/MediaFields.h"
#include "platform/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class MediaControl;
class PictureLoader;
class Process;
class Report;
} // namespace platform

namespace media {

// Sets MciCommand, sends it with the reply buffer and size 127, stores the result.
void sendMci(platform::MediaControl& mci, MediaFields& fields, std::string_view command);

// The program folder followed directly by a literal that begins with "\res\".
std::string resPath(const platform::Process& process, std::string_view literal);

// A path in double quotes for a command text, each quote in it doubled.
std::string quoted(std::string_view path);

// "play <click file> wait" through the self-reporting call: blocks until the click ends;
// when it fails the interface shows its message box and this returns once it is dismissed.
// verb is "play " as a rule; one screen writes it with two blanks, to the same effect.
void playClick(platform::MediaControl& mci, const platform::Process& process,
               std::string_view verb = "play ");

// The picture at path, the empty picture for the empty path; a file that cannot be loaded
// gives the empty picture and, once per file, one line through report.
platform::Picture loadPicture(platform::PictureLoader& loader, std::string_view path,
                              platform::Report* report);

// The reply read as a whole number (blanks around it allowed); nothing when it holds none.
std::optional<long long> replyNumber(const MediaFields& fields);

} // namespace media
