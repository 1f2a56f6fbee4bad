#pragma once
// The frame that the client's two main pages, the notice board and the chat area, share, so
// that one page replaces the other without anything round it moving: the marble ground with
// the status panel, the help, disconnect, offers, news and competitions icons and the logo;
// the violet page panel with its title, its darker inner area and three counters; the search
// panel at the left with its search button; the row of page buttons at the bottom of the
// panel. Each page draws its own list, its own commands and what its search panel holds.

#include "paint/ClientWidgets.h"

#include <cairo.h>

namespace screens::clientpage {

inline constexpr paint::client::Box kPanel{148, 44, 360, 282};
inline constexpr paint::client::Box kArea{156, 66, 344, 256}; // the panel's inner area
inline constexpr paint::client::Box kSearch{8, 48, 134, 240};
inline constexpr paint::client::Box kSearchButton{28, 253, 90, 19};

struct Counter {
    const char* caption;
    const char* figure;
};

enum class Page { NoticeBoard, ChatArea };

// Ground, status, icons, the page panel with its title, area caption and counters, the logo.
void drawFrame(cairo_t* cr, const char* title, const char* areaCaption, const Counter (&counters)[3]);
// The search panel's window and its button; the page fills the space between.
void drawSearchPanel(cairo_t* cr);
// Chat area, diary and notice board under the panel's area, the page shown in orange.
void drawPageButtons(cairo_t* cr, Page current);

} // namespace screens::clientpage
