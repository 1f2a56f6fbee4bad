#include "media/Media.h"

#include "platform/Paths.h"
#include "platform/PictureLoader.h"
#include "platform/Process.h"
#include "platform/Report.h"
#include "platform/mci/MediaControl.h"

#include <charconv>
#include <cstring>

namespace media {

std::string_view MediaFields::reply() const {
    // The search is bounded by the buffer, so a reply without a NUL gives all 128 characters. The
    // view points into MciReply and changes with the next send.
    const char* end = static_cast<const char*>(std::memchr(MciReply.data(), '\0', MciReply.size()));
    return {MciReply.data(), end ? static_cast<std::size_t>(end - MciReply.data()) : MciReply.size()};
}

void sendMci(platform::MediaControl& mci, MediaFields& fields, std::string_view command) {
    fields.MciCommand = std::string(command);
    fields.MciResult = static_cast<std::int32_t>(mci.sendString(
        fields.MciCommand, fields.MciReply.data(), static_cast<int>(fields.MciReply.size()) - 1));
}

std::string resPath(const platform::Process& process, std::string_view literal) {
    return process.programFolder() + std::string(literal);
}

std::string quoted(std::string_view path) {
    std::string out = "\"";
    for (char c : path) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

void playClick(platform::MediaControl& mci, const platform::Process& process, std::string_view verb) {
    mci.execute(std::string(verb) + media::quoted(resPath(process, "\\res\\wav\\slicclik.wav")) + " wait");
}

platform::Picture loadPicture(platform::PictureLoader& loader, std::string_view path,
                              platform::Report* report) {
    if (path.empty()) return nullptr;
    std::string error;
    platform::Picture p = loader.load(path, &error);
    if (!p)
        platform::reportOnce(report, platform::reportSubject(path),
                             "cannot load picture " + platform::realPath(path) + ": " + error);
    return p;
}

std::optional<long long> replyNumber(const MediaFields& fields) {
    std::string_view r = fields.reply();
    while (!r.empty() && r.front() == ' ')
        r.remove_prefix(1);
    while (!r.empty() && r.back() == ' ')
        r.remove_suffix(1);
    if (r.empty()) return std::nullopt;
    long long v = 0;
    auto [end, ec] = std::from_chars(r.data(), r.data() + r.size(), v);
    // The whole text must be digits: "12 ms" stops at the blank and gives nothing, as does a
    // number too large for long long.
    if (ec != std::errc() || end != r.data() + r.size()) return std::nullopt;
    return v;
}

} // namespace media
