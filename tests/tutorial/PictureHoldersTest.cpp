// Every picture holder of a lesson comes from its own file: each file the lesson names gets
// a solid colour of its own, the lesson is started from its button, and each holder must
// hold its file's colour; the holders loaded from the empty path hold nothing.

#include "tutorial/TutorialFixture.h"

#include <ostream>

namespace tutorial_test {
namespace {

using Holder = const platform::Picture& (*)(app::Screens&);

template <auto Screen, auto Picture> const platform::Picture& holder(app::Screens& s) {
    return (s.*Screen).*Picture;
}

struct HolderCase {
    const char* screen;
    int button;      // the lesson button that starts it
    bool handedOver; // shown by noticeboard2's close, not by the button
    std::vector<std::pair<const char*, Holder>> files;
    std::vector<Holder> empty;
    friend void PrintTo(const HolderCase& c, std::ostream* os) { *os << c.screen; }
};

using S = app::Screens;
using namespace tutorial;

const HolderCase kHolderCases[] = {
    {"lockerRm3",
     8,
     false,
     {{"res/target/tchalle.bmp", holder<&S::lockerRm3, &LockerRm3::PicTarget>},
      {"res/menu/locker21.bmp", holder<&S::lockerRm3, &LockerRm3::PicBack>}},
     {holder<&S::lockerRm3, &LockerRm3::PicBlank>}},
    {"noticeboard2",
     9,
     false,
     {{"res/target/tcreate2.bmp", holder<&S::noticeboard2, &Noticeboard2::PicTarget>}},
     {holder<&S::noticeboard2, &Noticeboard2::PicBlank>}},
    {"newprop",
     9,
     true,
     {{"res/target/tok31.bmp", holder<&S::newprop, &Newprop::PicTarget>},
      {"res/menu/newprop1.bmp", holder<&S::newprop, &Newprop::PicBack>},
      {"res/menu/locker1.bmp", holder<&S::newprop, &Newprop::PicLocker>}},
     {holder<&S::newprop, &Newprop::PicBlank>}},
    {"LockerRm2",
     10,
     false,
     {{"res/target/taccept.bmp", holder<&S::LockerRm2, &LockerRm2::PicTargetAccept>},
      {"res/target/tstart1.bmp", holder<&S::LockerRm2, &LockerRm2::PicTargetStart>},
      {"res/menu/locker31.bmp", holder<&S::LockerRm2, &LockerRm2::PicOverlay>},
      {"res/menu/locker41.bmp", holder<&S::LockerRm2, &LockerRm2::PicButton>}},
     {holder<&S::LockerRm2, &LockerRm2::PicBlank>, holder<&S::LockerRm2, &LockerRm2::PicBlank2>}},
    {"ChatArea",
     11,
     false,
     {{"res/target/tchata1.bmp", holder<&S::ChatArea, &ChatArea::PicTargetChat>},
      {"res/target/tcreate1.bmp", holder<&S::ChatArea, &ChatArea::PicTargetCreate>},
      {"res/menu/chatare2.bmp", holder<&S::ChatArea, &ChatArea::PicCreate>},
      {"res/target/tok4.bmp", holder<&S::ChatArea, &ChatArea::PicTargetOk>},
      {"res/target/tsearch1.bmp", holder<&S::ChatArea, &ChatArea::PicTargetSearch>},
      {"res/menu/chatare1.bmp", holder<&S::ChatArea, &ChatArea::PicRooms>},
      {"res/menu/chatare3.bmp", holder<&S::ChatArea, &ChatArea::PicSearch>}},
     {holder<&S::ChatArea, &ChatArea::PicBlank>}},
    {"scumbags",
     12,
     false,
     {{"res/target/tovlogo1.bmp", holder<&S::scumbags, &Scumbags::PicTargetLogo>},
      {"res/menu/notice21.bmp", holder<&S::scumbags, &Scumbags::PicPopup>},
      {"res/target/tfriend2.bmp", holder<&S::scumbags, &Scumbags::PicTargetFriends>},
      {"res/menu/notice31.bmp", holder<&S::scumbags, &Scumbags::PicFriends>}},
     {holder<&S::scumbags, &Scumbags::PicBlank>}},
    {"news2",
     13,
     false,
     {{"res/menu/notice11.bmp", holder<&S::news2, &News2::PicNotice>},
      {"res/menu/news1.bmp", holder<&S::news2, &News2::PicNews>},
      {"res/target/tnews1.bmp", holder<&S::news2, &News2::PicTargetNews>},
      {"res/target/tok21.bmp", holder<&S::news2, &News2::PicTargetOk>},
      {"res/target/tcomps1.bmp", holder<&S::news2, &News2::PicTargetComps>}},
     {holder<&S::news2, &News2::PicBlank>}},
    {"Help1",
     14,
     false,
     {{"res/menu/help1.bmp", holder<&S::Help1, &Help1::PicHelpPage>},
      {"res/target/thelp1.bmp", holder<&S::Help1, &Help1::PicTarget>},
      {"res/menu/help11.bmp", holder<&S::Help1, &Help1::PicHelpDetail>}},
     {holder<&S::Help1, &Help1::PicBlank>}},
};

class PictureHolders : public TutorialTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(PictureHolders, EachHoldsItsOwnFile) {
    const HolderCase& c = GetParam();
    auto colour = [](std::size_t i) { return 0x204060u + 0x100000u * static_cast<std::uint32_t>(i + 1); };
    for (std::size_t i = 0; i < c.files.size(); ++i)
        folder.replace(c.files[i].first, solidBmp(8, 8, colour(i)));
    openBoth();
    clickButton(c.button);
    if (c.handedOver) {
        for (platform::Millis limit = h.now() + 60000; !s().newprop.loaded() && h.now() < limit;)
            h.run(10);
        ASSERT_TRUE(s().newprop.loaded());
    }
    for (std::size_t i = 0; i < c.files.size(); ++i) {
        const platform::Picture& p = c.files[i].second(s());
        ASSERT_NE(p, nullptr) << c.files[i].first;
        EXPECT_EQ(p->pixel(0, 0) & 0xFFFFFF, colour(i)) << c.files[i].first;
    }
    for (Holder empty : c.empty)
        EXPECT_EQ(empty(s()), nullptr) << "loaded from the empty path";
}

INSTANTIATE_TEST_SUITE_P(Lessons, PictureHolders, ::testing::ValuesIn(kHolderCases),
                         [](const ::testing::TestParamInfo<HolderCase>& named) {
                             return std::string(named.param.screen);
                         });

} // namespace
} // namespace tutorial_test
