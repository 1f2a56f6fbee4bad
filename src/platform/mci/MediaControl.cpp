#include "platform/mci/MediaControl.h"

#include "platform/Display.h"
#include "platform/Paths.h"
#include "platform/Report.h"
#include "platform/audio/AudioOutput.h"
#include "platform/mci/MciCommandParser.h"
#include "platform/mci/MciDevice.h"
#include "platform/mci/VideoDevice.h"
#include "platform/mci/WaveDevice.h"
#include "platform/video/VideoDecoder.h"

#include <cstring>
#include <filesystem>
#include <iostream>

namespace platform {

std::string mciErrorText(std::uint32_t code) {
    switch (code) {
    case mcierr::Ok:
        return "The command was carried out.";
    case mcierr::UnknownCommand:
        return "The media command is not known.";
    case mcierr::BadSyntax:
        return "The media command holds a word that does not belong there, or lacks one.";
    case mcierr::NoSuchDevice:
        return "No media device is open under that name.";
    case mcierr::UnknownFileType:
        return "No media device can play this type of file.";
    case mcierr::Unsupported:
        return "The media device cannot carry out this command.";
    case mcierr::BadArgument:
        return "A number in the media command is missing or malformed.";
    case mcierr::OutOfRange:
        return "A number in the media command is out of range.";
    case mcierr::FileNotFound:
        return "The media file cannot be found.";
    case mcierr::CannotReadFile:
        return "The media file cannot be read; it is damaged or of another format.";
    case mcierr::ReplyTooLong:
        return "The reply does not fit into the reply buffer.";
    case mcierr::AliasInUse:
        return "The name is already in use by another open media device.";
    case mcierr::NoWindow:
        return "The window given for the video does not exist.";
    default:
        return "Unknown media error " + std::to_string(code) + ".";
    }
}

namespace {

enum class Kind { Wave, Video, Unknown };

// A given type settles the matter without a look at the extension: an .avi file opened as
// waveaudio is Wave, and an unlisted type is Unknown even for a .wav name. The comparison is exact
// because the parser delivers types in lower case.
Kind kindOf(const std::string& element, const std::string& type) {
    if (!type.empty()) {
        if (type == "waveaudio") return Kind::Wave;
        if (type == "avivideo" || type == "mpegvideo" || type == "digitalvideo") return Kind::Video;
        return Kind::Unknown;
    }
    // Where '/' alone parts a path, a backslash counts as part of the file name, and "a.b\clip"
    // would yield the extension ".b\clip". After the swap "MEDIA\Intro.AVI" yields ".avi".
    std::string name = element;
    for (char& c : name)
        if (c == '\\') c = '/';
    const std::string ext = toLower(std::filesystem::path(name).extension().string());
    if (ext == ".wav") return Kind::Wave;
    if (ext == ".avi") return Kind::Video;
    return Kind::Unknown;
}

// A name that is not open stands for a file when it reads like one.
bool looksLikeFile(const MciCommand& c) {
    return c.quoted || c.target.find_first_of("/\\.") != std::string::npos;
}

std::uint32_t openDevice(const MciServices& s, const std::string& element, const std::string& type,
                         std::unique_ptr<MediaControl::Device>& out) {
    const std::string subject = reportSubject(element);
    const Kind kind = kindOf(element, type);
    if (kind == Kind::Unknown || (kind == Kind::Video && !s.video)) {
        reportOnce(s.report, subject, "no media device for " + realPath(element));
        return mcierr::UnknownFileType;
    }
    auto path = resolvePath(element);
    if (!path || std::filesystem::is_directory(*path)) {
        reportOnce(s.report, subject, "media file not found: " + realPath(element));
        return mcierr::FileNotFound;
    }
    std::string error;
    if (kind == Kind::Wave) {
        auto sound = s.audio.load(*path, &error);
        if (!sound) {
            reportOnce(s.report, subject, "cannot play " + realPath(element) + ": " + error);
            return mcierr::CannotReadFile;
        }
        out = std::make_unique<WaveDevice>(s.loop, s.audio, *sound);
        return mcierr::Ok;
    }
    auto clip = s.video->open(*path, &error);
    if (!clip) {
        reportOnce(s.report, subject, "cannot play " + realPath(element) + ": " + error);
        return mcierr::CannotReadFile;
    }
    out = std::make_unique<VideoDevice>(s.loop, s.audio, s.display, std::move(clip));
    return mcierr::Ok;
}

} // namespace

// The services are references and plain pointers, so they must outlive this object and its
// devices, whose destructors still call the audio output.
MediaControl::MediaControl(MciServices services) : s_(services) {}

// Defaulted here because destroying the table's unique_ptr values needs the full definition of
// Device, which the header only declares.
MediaControl::~MediaControl() = default;

std::uint32_t MediaControl::run(std::string_view text, std::string& reply) {
    reply.clear();
    MciCommand c;
    if (auto e = MciCommandParser::parse(text, c)) {
        // A command that names a file in quotes was built by the program; when the file's
        // path is what breaks it, nothing else would tell.
        if (text.find('"') != std::string_view::npos)
            reportOnce(s_.report, "command " + std::string(text),
                       "cannot read the media command " + std::string(text) + ": " + mciErrorText(e));
        return e;
    }

    if (c.verb == MciVerb::Open) {
        const std::string name = toLower(c.alias.empty() ? c.target : c.alias);
        if (aliases_.count(name)) return mcierr::AliasInUse;
        std::unique_ptr<Device> device;
        if (auto e = openDevice(s_, c.target, c.type, device)) return e;
        aliases_.emplace(name, std::move(device));
        return mcierr::Ok;
    }

    const std::string name = toLower(c.target);
    if (c.verb == MciVerb::Close && name == "all") {
        aliases_.clear();
        return mcierr::Ok;
    }
    auto it = aliases_.find(name);
    if (c.verb == MciVerb::Close) {
        if (it == aliases_.end()) return mcierr::NoSuchDevice;
        aliases_.erase(it);
        return mcierr::Ok;
    }

    // A file named in place of an alias is opened for this command, and closed again after
    // a blocking one.
    bool opened = false;
    if (it == aliases_.end()) {
        if (!looksLikeFile(c)) return mcierr::NoSuchDevice;
        std::unique_ptr<Device> device;
        if (auto e = openDevice(s_, c.target, c.type, device)) return e;
        it = aliases_.emplace(name, std::move(device)).first;
        opened = true;
    }
    Device& d = *it->second;

    std::uint32_t result = mcierr::Ok;
    switch (c.verb) {
    case MciVerb::Play:
        result = d.play(c.from, c.to, c.wait);
        break;
    case MciVerb::Stop:
        d.stop();
        break;
    case MciVerb::Status:
        if (c.item == "position")
            reply = std::to_string(d.position());
        else if (c.item == "length")
            reply = std::to_string(d.length());
        else
            reply = d.playing() ? "playing" : "stopped";
        break;
    case MciVerb::Window:
        result = d.attachWindow(c.handle);
        break;
    case MciVerb::Where:
        result = d.where(c.item == "source", reply);
        break;
    case MciVerb::Put:
        result = d.putDestination(c.at);
        break;
    case MciVerb::Open:
    case MciVerb::Close:
        break;
    }
    if (result != mcierr::Ok) reply.clear();
    if (opened && (c.wait || result != mcierr::Ok)) aliases_.erase(name);
    return result;
}

// The reply needs room for its NUL: "1234" fits a buffer of 5, but a buffer of 4 gets an empty
// string and the result becomes ReplyTooLong. Without a buffer the reply is dropped and no error
// arises from that.
std::uint32_t MediaControl::sendString(std::string_view command, char* reply, int replyLength) {
    std::string text;
    std::uint32_t result = run(command, text);
    if (reply && replyLength > 0) {
        if (text.size() < static_cast<std::size_t>(replyLength)) {
            std::memcpy(reply, text.data(), text.size());
            reply[text.size()] = '\0';
        } else {
            reply[0] = '\0';
            text.clear();
            if (result == mcierr::Ok) result = mcierr::ReplyTooLong;
        }
    }
    if (observer) observer(command, text, result);
    return result;
}

bool MediaControl::execute(std::string_view command) {
    std::string text;
    std::uint32_t result = run(command, text);
    // Told before the box goes up, because the box holds this call until it is dismissed.
    if (observer) observer(command, text, result);
    if (result == mcierr::Ok) return true;
    if (s_.display)
        s_.display->messageBox("Media error", mciErrorText(result) + "\n\n" + std::string(command));
    else
        std::cerr << "orvanta: media error " << result << ": " << mciErrorText(result) << " (" << command
                  << ")\n";
    return false;
}

} // namespace platform
