/*
 * Wraps cairo image surfaces for drawing and converts between them and RgbImage. A picture goes in
 * through surfaceFrom, which copies it to a temporary surface that paint then draws; image copies
 * the drawn pixels out again. Flush and mark_dirty frame the direct pixel access, because cairo
 * may otherwise hold drawing back or miss the change.
 */
#include "gen/Canvas.h"

#include <cstring>
#include <stdexcept>

namespace gen {

namespace {
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

std::unique_ptr<cairo_surface_t, SurfaceFree> surfaceFrom(const RgbImage& img) {
    std::unique_ptr<cairo_surface_t, SurfaceFree> s(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width, img.height));
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // The top byte is unused in RGB24; the lower three already have the 0xRRGGBB layout of
            // RgbImage.
            std::uint32_t v = 0xff000000u | img.at(x, y);
            // Rows are found by stride, which cairo chooses and which may exceed width * 4.
            std::memcpy(data + std::size_t(y) * stride + x * 4, &v, 4);
        }
    cairo_surface_mark_dirty(s.get());
    return s;
}
} // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // cairo returns a surface in an error state instead of null, so the status is what has to be
    // tested.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a drawing surface");
    cr_.reset(cairo_create(surface_.get()));
    cairo_set_source_rgb(cr(), 0, 0, 0);
    cairo_paint(cr());
}

Canvas::Canvas(const RgbImage& start) : Canvas(start.width, start.height) {
    paint(start, 0, 0);
}

void Canvas::paint(const RgbImage& picture, double x, double y, double alpha) {
    auto s = surfaceFrom(picture);
    // Save and restore keep the caller's source as it was. A transform or clip set through cr()
    // still applies to the picture.
    cairo_save(cr());
    cairo_set_source_surface(cr(), s.get(), x, y);
    cairo_paint_with_alpha(cr(), alpha);
    cairo_restore(cr());
}

RgbImage Canvas::image() const {
    cairo_surface_flush(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    int stride = cairo_image_surface_get_stride(surface_.get());
    RgbImage out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            std::uint32_t v;
            std::memcpy(&v, data + std::size_t(y) * stride + x * 4, 4);
            // Premultiplied: composite anything translucent over black, which is the value itself.
            out.at(x, y) = v & 0xffffffu;
        }
    return out;
}

} // namespace gen
