#include "screens/Studio.h"

#include "gen/Canvas.h"
#include "gen/Quantiser.h"
#include "screens/MenuArt.h"
#include "screens/PageLook.h"
#include "screens/Pages.h"

namespace screens {

Studio::Studio(gen::Output& o, const gen::Narration& n)
    : out(o), narration(n), mainMenu([] {
          BasePicture p;
          p.rgb = renderMainMenu(MenuState{});
          // Room is left in the palette for the colours of the frames shown over it.
          p.indexed = gen::quantise(p.rgb, {224, 0.0f});
          return p;
      }),
      pageBackdrop([this] { return renderPageBackdrop(mainMenu.get().rgb); }), gamesPage([this] {
          BasePicture p;
          p.rgb = renderGamesPage(pageBackdrop.get());
          p.indexed = gen::quantise(p.rgb, {224, 0.0f});
          return p;
      }) {}

} // namespace screens
