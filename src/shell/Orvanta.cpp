/*
 * Plays the opening video inside Form_Load and then hands over to the main menu. The window is
 * sized, shown and centred, the clip is opened and bound to it, and the clip's size is parsed from
 * the driver's reply to place the picture. The play command waits, so the menu appears only after
 * the video. Unloading the form closes the clip.
 */
#include "shell/Orvanta.h"

#include "app/Screens.h"
#include "media/Media.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace shell {

namespace {

constexpr double kWidth = 5000;
constexpr double kHeight = 4000;

// Values outside 16 bits stop at the limits instead of wrapping: 40000 becomes 32767.
std::int16_t clamp16(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(v, std::numeric_limits<std::int16_t>::min(),
                                                           std::numeric_limits<std::int16_t>::max()));
}

// The number a word begins with (blanks before it skipped), clamped into 16 bits; 0 when
// the word does not begin with one.
std::int16_t leadingNumber(const std::string& word) {
    std::size_t i = 0;
    while (i < word.size() && word[i] == ' ')
        ++i;
    bool negative = false;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) negative = word[i++] == '-';
    long long v = 0;
    bool any = false;
    for (; i < word.size() && std::isdigit(static_cast<unsigned char>(word[i])); ++i) {
        any = true;
        // The cap keeps a long run of digits from overflowing, yet lies far above the 16-bit
        // range, so clamp16 still gives the limit.
        v = std::min<long long>(v * 10 + (word[i] - '0'), 1'000'000);
    }
    if (!any) return 0;
    return clamp16(negative ? -v : v);
}

// A number as the start-up writes offsets: one leading blank for a number that is not negative.
std::string withSignBlank(std::int16_t v) {
    return (v >= 0 ? " " : "") + std::to_string(v);
}

} // namespace

std::int16_t Max(std::int16_t a, std::int16_t b) {
    return a > b ? a : b;
}

std::string Orvanta::NextWord(std::string& text) {
    std::string word;
    std::size_t blank = text.find(' ');
    if (blank != std::string::npos) {
        // The blank stays on the word and leaves the text: "0 0 320 240" gives "0 " and leaves "0
        // 320 240". Empty text gives an empty word, which leadingNumber reads as 0.
        word = text.substr(0, blank + 1);
        text.erase(0, blank + 1);
    } else {
        word = text;
        text.clear();
    }
    if (word.size() > 1) {
        char last = word.back();
        if (last == '.' || last == ',' || last == '?' || last == '!') {
            word.pop_back();
            text.insert(text.begin(), last);
        }
    }
    return word;
}

std::unique_ptr<ui::ControlSet> Orvanta::createControls() {
    return std::make_unique<ui::ControlSet>(sys(), "Orvanta", platform::colours::Black);
}

void Orvanta::Form_Load() {
    auto& s = screens();
    s.initial.Show();
    s.Orvanta1.Show();
    setWidth(kWidth);
    setHeight(kHeight);
    Show();
    setTop(ScreenHeight() / 2 - Height() / 2);
    setLeft(ScreenWidth() / 2 - Width() / 2);

    SendMci("Open " + media::quoted(ResPath("\\res\\video\\finalw.AVI")) + " alias VidClip");
    // The handle makes the clip play inside this form's window instead of one of its own.
    SendMci("Window VidClip handle " + std::to_string(hWnd()));
    SendMci("Where VidClip destination");

    std::string rest(media.reply());
    // The reply lists left, top, width and height, so the first two words are dropped.
    NextWord(rest);
    NextWord(rest);
    VidWidth = leadingNumber(NextWord(rest));
    VidHeight = leadingNumber(NextWord(rest));

    // The clip is centred in the window's inner area, in pixels.
    platform::Rect inner = window().clientRect();
    // An inner width of 330 and a clip width of 320 give 5; a clip wider than the window starts at
    // 0.
    VidLeft = static_cast<std::int16_t>(Max(0, clamp16(inner.w - VidWidth)) / 2);
    VidTop = static_cast<std::int16_t>(Max(0, clamp16(inner.h - VidHeight)) / 2);

    SendMci("Put VidClip destination at " + withSignBlank(VidLeft) + " " + withSignBlank(VidTop) + " " +
            std::to_string(VidWidth) + " " + std::to_string(VidHeight));
    SendMci("Play VidClip From 0 wait");

    s.mainmenu.Show();
    Unload();
    s.initial.Refresh();
    s.Orvanta1.Unload();
    s.initial.Refresh();
}

void Orvanta::Form_Unload() {
    SendMci("Close VidClip");
}

} // namespace shell
