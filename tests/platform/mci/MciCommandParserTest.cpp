#include "platform/mci/MciCommandParser.h"
#include "media/Media.h"
#include "platform/mci/MediaControl.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(MciCommandParser, ReadsTheFormsTheScreensSend) {
    MciCommand c;
    ASSERT_EQ(MciCommandParser::parse("Play VidClip From 0 wait", c), mcierr::Ok);
    EXPECT_EQ(c.verb, MciVerb::Play);
    EXPECT_EQ(c.target, "VidClip");
    EXPECT_EQ(c.from, 0);
    EXPECT_FALSE(c.to);
    EXPECT_TRUE(c.wait);

    ASSERT_EQ(MciCommandParser::parse("play headline from 0 ", c), mcierr::Ok);
    EXPECT_EQ(c.target, "headline");
    EXPECT_EQ(c.from, 0);
    EXPECT_FALSE(c.wait);

    // Without a from the field is empty rather than 0, even though the previous command set it:
    // playing on from the current place and playing from the start are different requests.
    ASSERT_EQ(MciCommandParser::parse("play drone", c), mcierr::Ok);
    EXPECT_FALSE(c.from);

    // Inside quotes the blanks and the words alias and wait belong to the path; only the unquoted
    // ALIAS after it counts.
    ASSERT_EQ(MciCommandParser::parse("OPEN \"/a b/alias x/wait/s.wav\" ALIAS BackWav", c), mcierr::Ok);
    EXPECT_EQ(c.verb, MciVerb::Open);
    EXPECT_EQ(c.target, "/a b/alias x/wait/s.wav");
    EXPECT_TRUE(c.quoted);
    EXPECT_EQ(c.alias, "BackWav");
    EXPECT_FALSE(c.wait);

    ASSERT_EQ(MciCommandParser::parse("play  \"C:\\x y\\res\\wav\\slicclik.wav\" wait", c), mcierr::Ok);
    EXPECT_EQ(c.target, "C:\\x y\\res\\wav\\slicclik.wav");
    EXPECT_TRUE(c.wait);

    ASSERT_EQ(MciCommandParser::parse("Put VidClip destination at  5  0 160 120", c), mcierr::Ok);
    EXPECT_EQ(c.verb, MciVerb::Put);
    EXPECT_EQ(c.at, (Rect{5, 0, 160, 120}));

    ASSERT_EQ(MciCommandParser::parse("Window VidClip handle 4096", c), mcierr::Ok);
    EXPECT_EQ(c.handle, 4096);
    ASSERT_EQ(MciCommandParser::parse("Where VidClip destination", c), mcierr::Ok);
    EXPECT_EQ(c.item, "destination");
    // Item words come back in lower case, while a target keeps the case it was typed in.
    ASSERT_EQ(MciCommandParser::parse("status backwav POSITION", c), mcierr::Ok);
    EXPECT_EQ(c.item, "position");
    ASSERT_EQ(MciCommandParser::parse("Close VidClip", c), mcierr::Ok);
    EXPECT_EQ(c.verb, MciVerb::Close);
}

TEST(MciCommandParser, RefusesWhatIsNotACommand) {
    struct Case {
        const char* text;
        std::uint32_t code;
    };
    // A missing, repeated or unexpected word is bad syntax; a value that is present but not a
    // usable number is a bad argument. So put with three numbers is the former, and with a -3
    // among four the latter.
    const Case cases[] = {
        {"", mcierr::UnknownCommand},
        {"   ", mcierr::UnknownCommand},
        {"jump backwav", mcierr::UnknownCommand},
        {"\"play\" x", mcierr::UnknownCommand},
        {"play", mcierr::BadSyntax},
        {"play x fromm 0", mcierr::BadSyntax},
        {"play x from", mcierr::BadSyntax},
        {"play x from 0 from 5", mcierr::BadSyntax},
        {"play x alias y", mcierr::BadSyntax},
        {"play x from abc", mcierr::BadArgument},
        {"play x from -5", mcierr::BadArgument},
        {"open \"/no end alias x", mcierr::BadSyntax},
        {"open x.wav alias", mcierr::BadSyntax},
        {"status x", mcierr::BadSyntax},
        {"status x volume", mcierr::BadSyntax},
        {"window x", mcierr::BadSyntax},
        {"window x handle twelve", mcierr::BadArgument},
        {"where x", mcierr::BadSyntax},
        {"put x destination at 1 2 3", mcierr::BadSyntax},
        {"put x destination at 1 2 -3 4", mcierr::BadArgument},
    };
    for (const Case& c : cases) {
        MciCommand out;
        EXPECT_EQ(MciCommandParser::parse(c.text, out), c.code) << c.text;
    }
}

TEST(MciCommandParser, AQuoteInAPathSurvivesTheRoundTripThroughTheCommandText) {
    const std::string paths[] = {
        "/tmp/x-quote \"folder/res/wav/start.wav",
        "/tmp/\"/res/wav/start.wav",
        "/tmp/\"\"/s.wav",
        "/tmp/end\"",
        "\"/tmp/start.wav",
        "/tmp/x\" alias y \"z/res/wav/s.wav",
        "C:\\q\" wait\"\\res\\wav\\slicclik.wav",
    };
    for (const std::string& p : paths) {
        MciCommand c;
        ASSERT_EQ(MciCommandParser::parse("open " + media::quoted(p) + " alias snd", c), mcierr::Ok) << p;
        EXPECT_EQ(c.target, p);
        EXPECT_TRUE(c.quoted);
        EXPECT_EQ(c.alias, "snd");
        EXPECT_FALSE(c.wait);
        ASSERT_EQ(MciCommandParser::parse("play  " + media::quoted(p) + " wait", c), mcierr::Ok) << p;
        EXPECT_EQ(c.target, p);
        EXPECT_TRUE(c.wait);
    }
    // A quote that is not doubled still ends the element, and what follows it is refused.
    const char* refused[] = {
        "open \"/tmp/x-quote \"folder/s.wav\" alias snd",
        "open \"/tmp/x\" alias y \"z/s.wav\" alias snd",
        "open \"/tmp/s.wav\"\" alias snd",
        "open \"/tmp/s.wav\"wait",
        "open \"\"",
    };
    for (const char* text : refused) {
        MciCommand c;
        EXPECT_EQ(MciCommandParser::parse(text, c), mcierr::BadSyntax) << text;
    }
}

TEST(MciCommandParser, RectangleNumbersMustFitSixteenBits) {
    struct Case {
        const char* at;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"2147483600 -2147483600 2147483647 100", mcierr::OutOfRange},
        {"32767 -32768 32767 32767", mcierr::Ok},
        {"32768 0 10 10", mcierr::OutOfRange},
        {"0 -32769 10 10", mcierr::OutOfRange},
        {"0 0 32768 10", mcierr::OutOfRange},
        {"0 0 10 99999999999999999999999", mcierr::OutOfRange},
        {"0 0 -1 10", mcierr::BadArgument},
        {"0 0 1x 10", mcierr::BadArgument},
    };
    for (const Case& c : cases) {
        MciCommand out;
        EXPECT_EQ(MciCommandParser::parse(std::string("put v destination at ") + c.at, out), c.code) << c.at;
    }
    MciCommand out;
    ASSERT_EQ(MciCommandParser::parse("put v destination at 32767 -32768 32767 32767", out), mcierr::Ok);
    EXPECT_EQ(out.at, (Rect{32767, -32768, 32767, 32767}));
}
