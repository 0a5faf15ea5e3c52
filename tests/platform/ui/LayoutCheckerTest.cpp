/*
 * Runs CheckLayouts over folders of UI layouts and compares the problems it returns with what
 * those layouts contain. The first test writes a faulty layout, a sound one and a settings file
 * into a TestWorld; the second checks the sample data on disk. Component classes have to be
 * registered before the call, because a layout's tags and attributes are matched against
 * registered names.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ClassRegistry.h"
#include "platform/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutChecker.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class BagWindow : public Behaviour {
public:
    Ref<Button> m_close;
    std::vector<Ref<SceneObject>> m_slots;
    int m_columns = 0;
    void OnClickClose() {}
};
// The registered name, not the C++ one, is the tag used in the layouts below, and the field
// strings are the attribute names.
ORRIN_CLASS(BagWindow, "TestBagWindow")
    .Field("m_close", &BagWindow::m_close)
    .Field("m_slots", &BagWindow::m_slots)
    .Field("m_columns", &BagWindow::m_columns)
    .Method("OnClickClose", &BagWindow::OnClickClose);

std::string Joined(const std::vector<LayoutProblem>& problems) {
    std::string out;
    for (const auto& p : problems)
        out += p.ToString() + "\n";
    return out;
}

TEST(LayoutChecker, ReportsEachUnknownComponentFieldValueAndMissingPath) {
    TestWorld world;
    // Paths start at the layout's root wherever they are written: Slot0 lies under Grid, yet its
    // "Close" resolves and just "Grid/Slot7" is reported. In onClick an empty path before the
    // colon reaches the root as well, so ":OnClickClose" finds the window's method.
    world.WriteResource("UI/UIBag.xml", R"(<Object name="UIBag" colour="red">
  <TestBagWindow m_close="Close" m_columns="four" m_slots="Grid/Slot0;Grid/Slot9" m_nothing="1"/>
  <Object name="Close">
    <Sprite atlas="UIAtlas/Common" sprite="close" pivot="Middle" width="40" height="40"/>
    <Button onClick=":OnClickClose;Close:OnClickOpen"/>
    <Glow strength="2"/>
  </Object>
  <Object name="Grid">
    <Grid cellWidth="80"><maxPerLine>5</maxPerLine><sorting>Alphabetic</sorting></Grid>
    <Object name="Slot0" overlapMeant="Close;Grid/Slot7"><Transform position="0,0,0" size="2"/></Object>
    <Object name="Slot1" wideScreenMeant="right"/>
  </Object>
</Object>)");
    world.WriteResource("Data/Settings.xml", "<Settings><Value/></Settings>");
    // Covers other accepted spellings: a list as Item elements, "." as a path, a method qualified
    // by its component, and a signed position.
    world.WriteResource("UI/UIGood.xml", R"(<Object name="UIGood">
  <TestBagWindow m_close="Close" enabled="false"><m_slots><Item>Close</Item><Item>.</Item></m_slots></TestBagWindow>
  <Object name="Close" overlapMeant="Badge"><Widget width="10"/><BoxCollider size="10,10,0"/><Button onClick=":TestBagWindow.OnClickClose"/></Object>
  <Object name="Badge" wideScreenMeant="-218,236"><Widget width="4"/></Object>
</Object>)");

    auto problems = CheckLayouts(world.resources());
    std::string text = Joined(problems);
    // The exact count catches a surplus report, which the substring search below would miss.
    EXPECT_EQ(problems.size(), 10u) << text;
    for (const char* expected : {
             "UI/UIBag.xml: UIBag: an object has no value \"colour\"",
             "UI/UIBag.xml: UIBag: TestBagWindow.m_columns: \"four\" is not an integer in range",
             "UI/UIBag.xml: UIBag: TestBagWindow.m_slots: no object at path \"Grid/Slot9\"",
             "UI/UIBag.xml: UIBag: TestBagWindow has no field \"m_nothing\"",
             "UI/UIBag.xml: UIBag/Close: Sprite.pivot: \"Middle\" is not one of",
             "UI/UIBag.xml: UIBag/Close: Button.onClick: object \"Close\" has no component with a method "
             "\"OnClickOpen\"",
             "UI/UIBag.xml: UIBag/Close: unknown component \"Glow\"",
             "UI/UIBag.xml: UIBag/Grid/Slot0: Transform has no value \"size\"",
             "UI/UIBag.xml: UIBag/Grid/Slot0: overlapMeant: no object at path \"Grid/Slot7\"",
             "UI/UIBag.xml: UIBag/Grid/Slot1: wideScreenMeant is a local position \"x,y\"",
         })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin\n" << text;
    // The sound layout's file and root object share this name, so a report on either would contain
    // it.
    EXPECT_EQ(text.find("UIGood"), std::string::npos);
    EXPECT_EQ(text.find("Settings"), std::string::npos);
}

// The layouts of the sample data pack. Their window classes live in the game library: it is
// loaded when the build made it, so that its classes are registered.
TEST(LayoutChecker, EveryLayoutOfTheDataPackIsSound) {
    std::filesystem::path game = std::filesystem::path(ORRIN_BINARY_DIR) / "lib" / "liborrin_game.so";
    if (std::filesystem::exists(game))
        dlopen(game.c_str(), RTLD_NOW | RTLD_GLOBAL);
    auto problems = CheckLayouts(std::filesystem::path(ORRIN_SOURCE_DIR) / "data");
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

}  // namespace
