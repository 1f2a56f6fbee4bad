#pragma once
// The label font through SDL2_ttf: measures and draws single lines of UTF-8 text (an invalid
// byte shows as a replacement glyph). The default face (kLabelFace) matches the layouts:
// 3 px a blank and 13 px a line; another face is for measuring candidates. Needs no video,
// so tests can draw text headless. Wrapping is TextLayout's business, not this one's.

#include "platform/TextRenderer.h"

#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace platform {

class SdlTextRenderer final : public TextRenderer {
public:
    static constexpr int kLineHeight = 13;

    enum class Hinting { Normal, Light, Mono, None };
    // A font file (a name in the font folders, or a whole path), its size in points at dpi
    // dots per inch, and how its glyphs are fitted to the pixel grid.
    struct Face {
        std::string_view file;
        int points;
        unsigned dpi;
        Hinting hinting;
        bool kerning;
    };
    static const Face kLabelFace;

    // nullptr and the reason when the font library or the font file is missing.
    static std::unique_ptr<SdlTextRenderer> create(std::string* error, const Face& face = kLabelFace);
    ~SdlTextRenderer() override;

    const std::string& fontPath() const { return path_; }

    int lineHeight() const override { return kLineHeight; }
    int measure(std::string_view text) const override;
    void drawLine(Bitmap& target, int x, int y, std::string_view text, std::uint32_t argb,
                  const Rect& clip) const override;

private:
    struct Library;
    struct FontCloser {
        void operator()(TTF_Font* f) const;
    };
    SdlTextRenderer(std::unique_ptr<Library> lib, std::unique_ptr<TTF_Font, FontCloser> font,
                    std::string path);

    std::unique_ptr<Library> library_; // first: it outlives the font
    std::unique_ptr<TTF_Font, FontCloser> font_;
    std::string path_;
};

} // namespace platform
