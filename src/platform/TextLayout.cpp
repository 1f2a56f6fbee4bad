#include "platform/TextLayout.h"

namespace platform {

namespace {

bool isBlank(char c) {
    return c == ' ';
}

// Wraps one paragraph (no line feeds).
void wrapParagraph(std::string_view text, int width, const TextRenderer& font,
                   std::vector<std::string>& out) {
    const std::size_t n = text.size();
    std::size_t pos = 0;
    do {
        // Words go onto the line while the line up to the word's end fits; the blanks
        // between them stay inside the line. The first word always goes on.
        std::size_t lineEnd = pos;
        std::size_t i = pos;
        for (;;) {
            std::size_t wordStart = i;
            while (wordStart < n && isBlank(text[wordStart]))
                ++wordStart;
            if (wordStart == n) {
                if (lineEnd == pos) lineEnd = n; // a line of blanks only
                break;
            }
            std::size_t wordEnd = wordStart;
            while (wordEnd < n && !isBlank(text[wordEnd]))
                ++wordEnd;
            if (lineEnd != pos && font.measure(text.substr(pos, wordEnd - pos)) > width) break;
            lineEnd = i = wordEnd;
        }
        out.emplace_back(text.substr(pos, lineEnd - pos));
        pos = lineEnd;
        // The whole run of blanks at a break is swallowed.
        while (pos < n && isBlank(text[pos]))
            ++pos;
    } while (pos < n);
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, int widthPx, const TextRenderer& font) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            if (i == text.size() && start == i && !lines.empty()) break;
            wrapParagraph(text.substr(start, i - start), widthPx, font, lines);
            if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (!lines.empty() && text.empty()) lines.clear();
    return lines;
}

} // namespace platform
