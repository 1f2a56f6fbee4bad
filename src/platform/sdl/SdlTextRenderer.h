#pragma once
// The default label font, Liberation Sans, through SDL2_ttf: measures and draws single
// lines of UTF-8 text (an invalid byte shows as a replacement glyph). The size matches the
// layouts: about 3 px a blank and 13 px a line. Needs no video, so tests can draw text
// headless. Wrapping is TextLayout's business, not this one's.

#include "platform/TextRenderer.h"

#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace platform {

class SdlTextRenderer final : public TextRenderer {
public:
    // Pixel size of the font and the height of a line of text.
    static constexpr int kPixelSize = 11;
    static constexpr int kLineHeight = 13;

    // nullptr and the reason when the font library or the font file is missing.
    static std::unique_ptr<SdlTextRenderer> create(std::string* error);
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
