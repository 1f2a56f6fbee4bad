// The whole text-command media interface on the test stand-ins (virtual clock, silent audio,
// headless display, a video decoder that makes its frames up): each line of the input is one
// command. In a line, {F} stands for a media folder whose name holds blanks and command words,
// {Q} for one whose name holds a double quote ({QQ}: the same with the quote doubled), {W} for
// the handle of a shown window. A line
// that starts with '!' goes through the self-reporting call (its message box does not wait
// on the headless display). Every command returns, whatever its numbers and words.
// ORVANTA_FUZZ_TRACE=1 prints each command with its reply and result.

#include "FuzzFiles.h"

#include "platform/Display.h"
#include "platform/EventLoop.h"
#include "platform/TextRenderer.h"
#include "platform/Window.h"
#include "platform/mci/MediaControl.h"
#include "platform/testing/HeadlessBackend.h"
#include "platform/testing/SilentAudio.h"
#include "platform/video/VideoDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace platform;

namespace {

class NoText final : public TextRenderer {
public:
    int lineHeight() const override { return 13; }
    int measure(std::string_view text) const override { return static_cast<int>(text.size()) * 6; }
    void drawLine(Bitmap&, int, int, std::string_view, std::uint32_t, const Rect&) const override {}
};

// A 160x120 clip of one second at ten frames a second, with a second of sound unless its file
// is called mute.avi.
class MadeUpClip final : public VideoClip {
public:
    explicit MadeUpClip(bool sound) : sound_(sound) {}
    int width() const override { return 160; }
    int height() const override { return 120; }
    Millis duration() const override { return 1000; }
    std::optional<SoundTrack> takeSoundTrack() override {
        if (!sound_) return std::nullopt;
        sound_ = false;
        return SoundTrack{std::vector<std::int16_t>(22050, 0), 22050, 1};
    }
    void rewind() override { index_ = -1; }
    Picture frameAt(Millis t) override {
        if (t < 0) return nullptr;
        const long long index = std::min<long long>(t / 100, 9);
        if (index != index_) {
            index_ = index;
            frame_ = std::make_shared<Bitmap>(160, 120, 0xFF000000u | static_cast<std::uint32_t>(index * 20));
        }
        return frame_;
    }
    std::optional<Millis> nextFrameAt() const override {
        return index_ < 9 ? std::optional<Millis>((index_ + 1) * 100) : std::nullopt;
    }

private:
    bool sound_;
    long long index_ = -1;
    Picture frame_;
};

class MadeUpVideo final : public VideoDecoder {
public:
    std::unique_ptr<VideoClip> open(const std::filesystem::path& file, std::string* error) override {
        if (std::filesystem::file_size(file) == 0) {
            if (error) *error = "empty file";
            return nullptr;
        }
        return std::make_unique<MadeUpClip>(file.filename() != "mute.avi");
    }
};

std::string waveBytes(int ms) {
    const std::uint32_t rate = 8000, data = rate * 2 * static_cast<std::uint32_t>(ms) / 1000;
    std::string s = "RIFF";
    auto put = [&s](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put(36 + data, 4);
    s += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    s += "data";
    put(data, 4);
    s.append(data, '\0');
    return s;
}

void writeMedia(const std::filesystem::path& root) {
    auto put = [&root](const char* name, const std::string& bytes) {
        fuzz::writeInput(root / name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    };
    put("res/wav/click.wav", waveBytes(250));
    put("res/wav/start.wav", waveBytes(1000));
    put("res/wav/empty.wav", "");
    put("res/video/finalw.avi", "clip");
    put("res/video/mute.avi", "clip");
    put("res/video/empty.avi", "");
    std::filesystem::create_directories(root / "res/folder.wav");
}

void replaceAll(std::string& s, std::string_view what, const std::string& with) {
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

struct Folders {
    std::string plain, quote, doubled;
};

const Folders& folders() {
    static fuzz::ScratchCleanup cleanup;
    static const Folders f = [] {
        Folders made;
        made.plain = (fuzz::scratchFolder() / "media alias wait").string();
        made.quote = (fuzz::scratchFolder() / "x-quote \"folder").string();
        made.doubled = made.quote;
        replaceAll(made.doubled, "\"", "\"\"");
        writeMedia(made.plain);
        writeMedia(made.quote);
        return made;
    }();
    return f;
}

constexpr int kMaxCommands = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Folders& f = folders();
    VirtualClock clock;
    EventLoop loop{clock};
    platform::testing::SilentAudio audio{clock};
    platform::testing::HeadlessBackend backend{{640, 480}};
    NoText text;
    Display display{backend, text, loop};
    Window window{display, "Orvanta"};
    window.setBounds(100 * 15, 50 * 15, 333 * 15, 266 * 15);
    display.show(window);
    MadeUpVideo video;
    MediaControl mci{MciServices{loop, audio, &video, &display}};
    static const bool trace = std::getenv("ORVANTA_FUZZ_TRACE") != nullptr;
    if (trace)
        mci.observer = [](std::string_view c, std::string_view r, std::uint32_t res) {
            std::fprintf(stderr, "%.*s -> [%.*s] %u\n", int(c.size()), c.data(), int(r.size()), r.data(),
                         res);
        };

    std::string_view input(reinterpret_cast<const char*>(data), size);
    char reply[128];
    for (int n = 0; n < kMaxCommands && !input.empty(); ++n) {
        const std::size_t end = input.find('\n');
        std::string line(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        replaceAll(line, "{F}", f.plain);
        replaceAll(line, "{QQ}", f.doubled);
        replaceAll(line, "{Q}", f.quote);
        replaceAll(line, "{W}", std::to_string(window.handle()));
        if (!line.empty() && line.front() == '!')
            mci.execute(std::string_view(line).substr(1));
        else
            mci.sendString(line, reply, static_cast<int>(sizeof reply));
    }
    return 0;
}
