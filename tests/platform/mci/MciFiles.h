#pragma once
// Media files for the media-interface tests, written into a fresh folder whose name holds
// blanks and the words the commands use ("alias", "wait"), so that a quoted path that
// contains them is seen to leave the command alone.

#include "platform/TextRenderer.h"
#include "support/TestClips.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace mci_test {

// Labels are not drawn in these tests: a font that measures and draws nothing.
class NoText final : public platform::TextRenderer {
public:
    int lineHeight() const override { return 13; }
    int measure(std::string_view text) const override { return static_cast<int>(text.size()) * 6; }
    void drawLine(platform::Bitmap&, int, int, std::string_view, std::uint32_t,
                  const platform::Rect&) const override {}
};

namespace fs = std::filesystem;

class MediaFolder {
public:
    MediaFolder() {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("orvanta mci alias wait " + std::to_string(rd()));
        fs::create_directories(root_ / "res" / "wav");
        fs::create_directories(root_ / "res" / "video");
    }
    ~MediaFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    MediaFolder(const MediaFolder&) = delete;
    MediaFolder& operator=(const MediaFolder&) = delete;

    const fs::path& root() const { return root_; }
    // The program folder followed by a Windows-style literal, as the screens build it.
    std::string windows(const std::string& literal) const { return root_.string() + literal; }
    std::string quoted(const std::string& literal) const { return "\"" + windows(literal) + "\""; }

private:
    fs::path root_;
};

inline void putLe(std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A mono 16-bit wave of ms milliseconds at 8000 Hz. declaredExtra makes the data chunk
// claim more bytes than the file holds (a file cut short).
inline std::string waveBytes(int ms, int rate = 8000, std::uint32_t declaredExtra = 0) {
    const std::uint32_t data = static_cast<std::uint32_t>(rate) * 2 * ms / 1000;
    std::string s = "RIFF";
    putLe(s, 36 + data + declaredExtra, 4);
    s += "WAVEfmt ";
    putLe(s, 16, 4);
    putLe(s, 1, 2);
    putLe(s, 1, 2);
    putLe(s, rate, 4);
    putLe(s, rate * 2, 4);
    putLe(s, 2, 2);
    putLe(s, 16, 2);
    s += "data";
    putLe(s, data + declaredExtra, 4);
    for (std::uint32_t i = 0; i < data / 2; ++i)
        putLe(s, static_cast<std::uint32_t>((i % 40) * 600), 2);
    return s;
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using testing_support::makeClip;

} // namespace mci_test
