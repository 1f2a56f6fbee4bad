#pragma once
// Measures and draws single lines of label text in the default font. Wrapping captions
// into lines is ours (TextLayout), so that every layout can be pinned by tests.

#include "platform/Bitmap.h"

#include <string_view>

namespace platform {

class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    virtual int lineHeight() const = 0;
    virtual int measure(std::string_view text) const = 0;
    // Draws text with its top-left corner at x, y, clipped to clip.
    virtual void drawLine(Bitmap& target, int x, int y, std::string_view text, std::uint32_t argb,
                          const Rect& clip) const = 0;
};

} // namespace platform
