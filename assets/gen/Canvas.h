#pragma once
// A cairo drawing surface of a fixed size that owns its surface and context. Drawing goes
// through cr(); image() reads the pixels back as an opaque true-colour picture. It does not
// quantise or write files.

#include "gen/Image.h"

#include <cairo.h>
#include <memory>

namespace gen {

class Canvas {
public:
    Canvas(int width, int height); // cleared to opaque black
    explicit Canvas(const RgbImage& start);

    cairo_t* cr() const { return cr_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    RgbImage image() const;
    // Paints a picture at (x, y) at its own size.
    void paint(const RgbImage& picture, double x, double y, double alpha = 1.0);

private:
    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextFree {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    int width_, height_;
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
    std::unique_ptr<cairo_t, ContextFree> cr_;
};

} // namespace gen
