#include "media/SoundLoop.h"

#include "media/Media.h"

namespace media {

std::string SoundLoop::openCommand(const platform::Process& process) const {
    return "Open " + media::quoted(resPath(process, fileLiteral)) + " alias " + alias;
}

void SoundLoop::tick(platform::MediaControl& mci, MediaFields& fields,
                     const platform::Process& process) const {
    const std::string status = "status " + alias + " position";
    if (mode == LoopMode::PlayAtZero) {
        sendMci(mci, fields, status);
        // An empty optional is unequal to 0, so a reply without a number starts nothing.
        if (replyNumber(fields) == 0) sendMci(mci, fields, "play " + alias + " from 0");
        // Asked again because a play command sent above has replaced the reply.
        sendMci(mci, fields, status);
        auto pos = replyNumber(fields);
        if (pos && *pos >= thresholdMs) {
            sendMci(mci, fields, "close " + alias);
            sendMci(mci, fields, openCommand(process));
        }
        return;
    }
    sendMci(mci, fields, status);
    auto pos = replyNumber(fields);
    if (pos && *pos >= thresholdMs) {
        sendMci(mci, fields, "close " + alias);
        sendMci(mci, fields, openCommand(process));
        sendMci(mci, fields, "play " + alias + " from 0");
    }
}

} // namespace media
