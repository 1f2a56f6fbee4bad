#pragma once
// The text-command media interface the screens drive: "open <file> alias <name>",
// "play <name> from 0 wait", "status <name> position", "close <name>" and the few video
// commands. One case-insensitive alias table serves the whole process; a wave-audio
// device or a video device is chosen by the file's type. sendString fills a reply buffer
// the way the original call did (reply up to a NUL, leftovers behind it kept); execute is
// the self-reporting form that shows its own message box on failure.

#include "platform/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioOutput;
class VideoDecoder;
class Display;
class EventLoop;
class Report;

namespace mcierr {
// Our own codes; 0 is success.
constexpr std::uint32_t Ok = 0;
constexpr std::uint32_t UnknownCommand = 261;
constexpr std::uint32_t BadSyntax = 262;
constexpr std::uint32_t NoSuchDevice = 263;
constexpr std::uint32_t AliasInUse = 289;
constexpr std::uint32_t FileNotFound = 275;
constexpr std::uint32_t CannotReadFile = 276;
constexpr std::uint32_t UnknownFileType = 266;
constexpr std::uint32_t Unsupported = 271; // the device has no such command
constexpr std::uint32_t BadArgument = 274;
constexpr std::uint32_t OutOfRange = 273; // a number beyond what the device takes
constexpr std::uint32_t ReplyTooLong = 278;
constexpr std::uint32_t NoWindow = 340;
} // namespace mcierr

std::string mciErrorText(std::uint32_t code);

struct MciServices {
    EventLoop& loop;
    AudioOutput& audio;
    VideoDecoder* video = nullptr; // no video device without it
    Display* display = nullptr;    // windows for the video, and the message box
    Report* report = nullptr;      // lines about files and devices; straight to stderr without it
};

class MediaControl {
public:
    explicit MediaControl(MciServices services);
    ~MediaControl();

    // Sends one command. reply receives up to replyLength characters and a NUL; what lies
    // behind that NUL is left as it was. Returns 0 or an error code.
    std::uint32_t sendString(std::string_view command, char* reply, int replyLength);
    // The self-reporting call: on failure it shows a modal box with the error text and
    // returns false once the box is dismissed.
    bool execute(std::string_view command);

    // Where lines about files and devices go (none: straight to standard error).
    Report* report() const { return s_.report; }

    // Every command with its reply and result, in order (tests and diagnostics).
    std::function<void(std::string_view command, std::string_view reply, std::uint32_t result)> observer;

    class Device;

private:
    std::uint32_t run(std::string_view command, std::string& reply);
    MciServices s_;
    std::map<std::string, std::unique_ptr<Device>> aliases_; // keys lower case
};

} // namespace platform
