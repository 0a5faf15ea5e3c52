#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/framework/UITreeDump.h"
#include "ui/hud/UIMain.h"

#include "support/LayoutFit.h"
#include "support/LayoutWalk.h"
#include "support/ShippedWindow.h"

// The rules of support/LayoutFit.h, each on a small window laid out over the main view with one
// fault planted in it: a sound copy passes every rule, each planted fault is caught and named.
namespace layout_fit_test {

namespace fs = std::filesystem;

// A button with its caption, a paged grid of five cells in a scroll view, and a list of two rows.
constexpr const char* kPlanted = R"xml(<Object name="Planted" layer="UI">
  <Panel depth="60"/>
  <Object name="Frame" layer="UI"><Sprite atlas="Common" sprite="dialog_bg" width="600" height="440" depth="1"/></Object>
  <Object name="Ok" layer="UI"><Transform position="0,-180,0"/>
    <Sprite atlas="Common" sprite="btn_green" width="120" height="48" depth="2"/><BoxCollider size="120,48,0"/><Button/>
    <Object name="Label" layer="UI"><Label text="确定" fontSize="20" depth="3"/></Object>
  </Object>
  <Object name="Bag" layer="UI"><Transform position="0,100,0"/>
    <Panel depth="61" clipping="SoftClip" clipRegion="0,0,520,100"/><ScrollView movement="Vertical"/>
    <Object name="Grid" layer="UI"><Transform position="-200,0,0"/><Grid cellWidth="100" cellHeight="90" maxPerLine="5"/>
      <Object name="Cell0" layer="UI"><Sprite atlas="Common" sprite="item_bg" width="88" height="88" depth="2"/><Object name="Num" layer="UI"><Transform position="28,-28,0"/><Label text="1" fontSize="16" depth="3"/></Object></Object>
      <Object name="Cell1" layer="UI"><Sprite atlas="Common" sprite="item_bg" width="88" height="88" depth="2"/><Object name="Num" layer="UI"><Transform position="28,-28,0"/><Label text="2" fontSize="16" depth="3"/></Object></Object>
      <Object name="Cell2" layer="UI"><Sprite atlas="Common" sprite="item_bg" width="88" height="88" depth="2"/><Object name="Num" layer="UI"><Transform position="28,-28,0"/><Label text="3" fontSize="16" depth="3"/></Object></Object>
      <Object name="Cell3" layer="UI"><Sprite atlas="Common" sprite="item_bg" width="88" height="88" depth="2"/><Object name="Num" layer="UI"><Transform position="28,-28,0"/><Label text="4" fontSize="16" depth="3"/></Object></Object>
      <Object name="Cell4" layer="UI"><Sprite atlas="Common" sprite="item_bg" width="88" height="88" depth="2"/><Object name="Num" layer="UI"><Transform position="28,-28,0"/><Label text="5" fontSize="16" depth="3"/></Object></Object>
    </Object>
  </Object>
  <Object name="List" layer="UI"><Transform position="0,-60,0"/>
    <Panel depth="62" clipping="SoftClip" clipRegion="0,0,520,160"/><ScrollView movement="Vertical"/>
    <Object name="Row" layer="UI"><Transform position="0,40,0"/>
      <Sprite atlas="Common" sprite="item_frame" width="500" height="60" depth="2"/>
      <Object name="Name" layer="UI"><Transform position="-150,0,0"/><Label text="Aldo" fontSize="20" depth="3"/></Object>
      <Object name="Level" layer="UI"><Transform position="150,0,0"/><Label text="80" fontSize="18" depth="3"/></Object>
    </Object>
    <Object name="Row(Clone)" layer="UI"><Transform position="0,-30,0"/>
      <Sprite atlas="Common" sprite="item_frame" width="500" height="60" depth="2"/>
      <Object name="Name" layer="UI"><Transform position="-150,0,0"/><Label text="Bern" fontSize="20" depth="3"/></Object>
      <Object name="Level" layer="UI"><Transform position="150,0,0"/><Label text="79" fontSize="18" depth="3"/></Object>
    </Object>
  </Object>
</Object>)xml";

class LayoutFitRulesTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        UIManager::instance().OpenUI<UIMain>();
        std::string error;
        prefab = Engine::Prefab::Parse("Planted", "Planted.xml", kPlanted, error);
        ASSERT_TRUE(prefab) << error;
        Engine::Transform* center = UIRootInstrance::instance()->AnchorNode(eAnchorType::Center);
        ASSERT_NE(center, nullptr);
        window = prefab->Instantiate(center);
        ASSERT_NE(window, nullptr);
        Frames(15);
    }
    Engine::Transform* Part(const std::string& path) const {
        Engine::Transform* t = window->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
    std::vector<std::string> Faults(decltype(&layout_fit::Check) rule) { return Faults(rule, marks); }
    std::vector<std::string> Faults(decltype(&layout_fit::Check) rule, const layout_geometry::Marks& with) {
        std::string path = window->name();
        for (Engine::Transform* up = window->transform()->parent(); up; up = up->parent())
            path = up->sceneObject()->name() + "/" + path;
        return rule(UITreeDump::Build(), with, {{path, "Planted"}}, "Planted");
    }
    // A small fixture placed in the middle of the screen, kept alive with the test; its path from
    // the UI root, empty when it does not parse.
    std::string Place(const std::string& name, const std::string& xml, Engine::SceneObject** made = nullptr) {
        std::string error;
        auto fixture = Engine::Prefab::Parse(name, name + ".xml", xml, error);
        EXPECT_TRUE(fixture) << error;
        if (!fixture)
            return {};
        Engine::SceneObject* placed =
            fixture->Instantiate(UIRootInstrance::instance()->AnchorNode(eAnchorType::Center));
        EXPECT_NE(placed, nullptr);
        if (!placed)
            return {};
        fixtures.push_back(std::move(fixture));
        if (made)
            *made = placed;
        Frames(2);
        std::string path = placed->name();
        for (Engine::Transform* up = placed->transform()->parent(); up; up = up->parent())
            path = up->sceneObject()->name() + "/" + path;
        return path;
    }
    // The dumped object at `path`, or null.
    static const nlohmann::json* At(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump.at("objects"))
            if (o.value("path", "") == path)
                return &o;
        return nullptr;
    }
    static bool Has(const std::vector<std::string>& faults, const std::string& start) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.rfind(start, 0) == 0; });
    }

    const layout_geometry::Marks marks =
        layout_geometry::Marks::Load(fs::path(ORRIN_SOURCE_DIR) / "data" / "UI");
    std::shared_ptr<Engine::Prefab> prefab;
    std::vector<std::shared_ptr<Engine::Prefab>> fixtures;
    Engine::SceneObject* window = nullptr;
};

TEST_F(LayoutFitRulesTest, ASoundWindow_PassesEveryRule) {
    EXPECT_EQ(Faults(&layout_fit::Check), std::vector<std::string>{});
}

// The caption sits where a label with no size used to draw its text: half a default box above.
TEST_F(LayoutFitRulesTest, CatchesACaptionAboveItsButton) {
    Part("Ok/Label")->set_localPosition({0, 40, 0});
    Frames(2);
    const auto faults = Faults(&layout_fit::CaptionsOffTheirButtons);
    EXPECT_TRUE(Has(faults, "Planted (Planted) at 1280x720: caption Planted(Clone)/Ok/Label (\"确定\")"))
        << testing::PrintToString(faults);
}

// A drop-down's entry, a label that takes its own taps, lies under its header: it is its own
// button, not a caption off the header's; a plain caption beside it still is.
TEST_F(LayoutFitRulesTest, AnEntryThatTakesItsOwnTaps_IsNoCaptionOffItsHeader) {
    Engine::SceneObject* entry = Engine::SceneObject::Create("Entry");
    entry->set_layer(window->layer());
    entry->transform()->SetParent(Part("Ok"), false);
    entry->transform()->set_localPosition({0, -44, 0});
    auto* label = entry->AddComponent<Engine::UI::Label>();
    label->set_text("初品");
    label->set_fontSize(20);
    label->set_depth(3);
    Engine::UI::AddWidgetCollider(entry);
    Engine::UI::EventListener::Get(entry)->onClick = [](Engine::SceneObject*) {};
    Frames(2);
    EXPECT_EQ(Faults(&layout_fit::CaptionsOffTheirButtons), std::vector<std::string>{});
    entry->set_active(false);
    Part("Ok/Label")->set_localPosition({0, -44, 0});
    Frames(2);
    EXPECT_TRUE(Has(Faults(&layout_fit::CaptionsOffTheirButtons),
                    "Planted (Planted) at 1280x720: caption Planted(Clone)/Ok/Label"));
}

// One row's figure drawn up in the row above it, as the rankings drew theirs.
TEST_F(LayoutFitRulesTest, CatchesARowsLabelInTheRowAbove) {
    Part("List/Row(Clone)/Level")->set_localPosition({150, 50, 0});
    Frames(2);
    const auto faults = Faults(&layout_fit::RowLabelsOffTheirRows);
    EXPECT_TRUE(
        Has(faults, "Planted (Planted) at 1280x720: label Planted(Clone)/List/Row(Clone)/Level (\"79\")"))
        << testing::PrintToString(faults);
    EXPECT_FALSE(Has(faults, "Planted (Planted) at 1280x720: label Planted(Clone)/List/Row/"))
        << testing::PrintToString(faults);
}

// Wider cells push the last columns past the clip, as the bag's did; one row more goes below it
// on a page that does not scroll.
TEST_F(LayoutFitRulesTest, CatchesCellsPastTheClipAcrossAndOnAPage) {
    auto* grid = Part("Bag/Grid")->sceneObject()->GetComponent<Engine::UI::Grid>();
    grid->set_cellWidth(130);
    grid->Reposition();
    Frames(2);
    auto faults = Faults(&layout_fit::CellsOffTheirClip);
    EXPECT_TRUE(Has(faults, "Planted (Planted) at 1280x720: cell Planted(Clone)/Bag/Grid/Cell4"))
        << testing::PrintToString(faults);
    EXPECT_FALSE(Has(faults, "Planted (Planted) at 1280x720: cell Planted(Clone)/Bag/Grid/Cell1"))
        << testing::PrintToString(faults);
    // Along the way it scrolls a later line may lie past the clip; on a page it may not.
    grid->set_cellWidth(100);
    grid->set_maxPerLine(3);
    grid->Reposition();
    Frames(2);
    EXPECT_EQ(Faults(&layout_fit::CellsOffTheirClip), std::vector<std::string>{});
    Part("Bag")->sceneObject()->GetComponent<Engine::UI::ScrollView>()->set_enabled(false);
    Engine::DestroyNow(Part("Bag")->sceneObject()->GetComponent<Engine::UI::ScrollView>());
    Frames(2);
    faults = Faults(&layout_fit::CellsOffTheirClip);
    EXPECT_TRUE(Has(faults, "Planted (Planted) at 1280x720: cell Planted(Clone)/Bag/Grid/Cell3"))
        << testing::PrintToString(faults);
}

// A label of the window outside its frame, on the main view's level, which nothing of the window
// hides; inside the frame the window's background hides the HUD under it. A window of the login
// scene is never shown with the HUD.
TEST_F(LayoutFitRulesTest, CatchesALabelOverTheMainViews) {
    Engine::Transform* level =
        UIRootInstrance::instance()->AnchorNode(eAnchorType::TopLeft)->Find("HeadInfo/Level");
    ASSERT_NE(level, nullptr);
    level->sceneObject()->GetComponent<Engine::UI::Label>()->set_text("60");
    Engine::Transform* name = Part("List/Row/Name");
    name->SetParent(window->transform(), true);
    name->set_position(level->position());
    Frames(2);
    const auto faults = Faults(&layout_fit::LabelsOverOtherWindows);
    EXPECT_TRUE(Has(faults, "Planted (Planted) at 1280x720: label Planted(Clone)/Name (\"Aldo\")"))
        << testing::PrintToString(faults);
    EXPECT_TRUE(Has(faults, "Planted (Planted) at 1280x720: label Planted(Clone)/Name (\"Aldo\"") &&
                std::any_of(faults.begin(), faults.end(),
                            [](const std::string& f) {
                                return f.find("HeadInfo/Level (\"60\") of the HUD") != std::string::npos;
                            }))
        << testing::PrintToString(faults);
    layout_geometry::Marks login = marks;
    login.AddLoginScene("Planted");
    EXPECT_EQ(Faults(&layout_fit::LabelsOverOtherWindows, login), std::vector<std::string>{});
}

// The main view as shipped leaves the world around the player clear; its social row moved back
// beside the player is caught and named.
TEST_F(LayoutFitRulesTest, CatchesAHudControlOverTheWorldAroundThePlayer) {
    auto faults = [&] {
        return layout_fit::HudOverThePlayer(UITreeDump::Build(), marks, {}, layout_geometry::kHud);
    };
    EXPECT_EQ(faults(), std::vector<std::string>{});
    Engine::Transform* row =
        UIRootInstrance::instance()->AnchorNode(eAnchorType::TopRight)->Find("TopRightButtons/Settings");
    ASSERT_NE(row, nullptr);
    row->set_localPosition({-560, -380, 0});
    Frames(2);
    const std::vector<std::string> found = faults();
    EXPECT_TRUE(Has(found,
                    "the HUD (UI/UIMain.xml) at 1280x720: control TopRightButtons/Settings/Friend (x "
                    "700..740, y 320..360)"))
        << testing::PrintToString(found);
    EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](const std::string& f) {
        return f.find("TopRightButtons/Settings/") != std::string::npos &&
               f.find("lies over the world around the player (x 490..790, y 240..480)") != std::string::npos;
    })) << testing::PrintToString(found);
}

// The dump gives a sprite the colour the painter paints it in: its atlas's declared colour, not
// one of its name. A white caption on a grey face is then judged on the grey a player sees.
TEST_F(LayoutFitRulesTest, TheDumpsColour_IsThePaintersColour) {
    constexpr const char* kGrey = R"xml(<Object name="Grey" layer="UI">
  <Panel depth="61"/>
  <Object name="Btn" layer="UI"><Transform position="0,-100,0"/>
    <Sprite atlas="Common" sprite="Wjly_Point_Disable" width="120" height="48" depth="2"/><BoxCollider size="120,48,0"/><Button/>
    <Object name="Label" layer="UI"><Label text="世界" fontSize="20" depth="3"/></Object>
  </Object>
  <Object name="Ring" layer="UI"><Transform position="0,100,0"/>
    <Sprite atlas="Common" sprite="check_on" width="120" height="48" depth="2"/></Object>
</Object>)xml";
    const std::string path = Place("Grey", kGrey);
    ASSERT_FALSE(path.empty());
    const nlohmann::json dump = UITreeDump::Build();
    const nlohmann::json* btn = At(dump, path + "/Btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->at("rgb").at(0).get<std::uint32_t>(), 0x8A8A8Au) << btn->dump();
    // A ring (a check mark's, a quality's frame) is dumped with its border's thickness: inside it,
    // what lies beneath shows.
    const nlohmann::json* ring = At(dump, path + "/Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->value("outline", 0), 3) << ring->dump();
    EXPECT_FALSE(btn->contains("outline")) << btn->dump();
    const auto found = layout_walk::LowContrast(dump, marks, {{path, "Grey"}}, "Grey");
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
        return f.find("Btn/Label (\"世界\")") != std::string::npos && f.find("#8a8a8a") != std::string::npos;
    })) << testing::PrintToString(found);
}

// A chat line as the small chat draws it: the sender's name, then the text with its first line
// indented past the name. The dump records each line where the painter draws it, so the name in
// the indent lies over none of the text.
TEST_F(LayoutFitRulesTest, AnIndentedText_IsDumpedLineByLine_ClearOfTheNameInItsIndent) {
    constexpr const char* kLine = R"xml(<Object name="Line" layer="UI">
  <Panel depth="61"/>
  <Object name="Name" layer="UI"><Label text="[系统]: " fontSize="16" overflow="ResizeFreely" pivot="TopLeft" depth="3"/></Object>
  <Object name="Content" layer="UI"><Label text="路人甲击败了boss火龙，掉落了屠龙刀与裁决之杖" fontSize="16" overflow="ResizeHeight" pivot="TopLeft" width="240" height="20" firstLineIndent="64" depth="3"/></Object>
</Object>)xml";
    Engine::SceneObject* made = nullptr;
    const std::string path = Place("Line", kLine, &made);
    ASSERT_FALSE(path.empty());
    const nlohmann::json dump = UITreeDump::Build();
    const nlohmann::json* content = At(dump, path + "/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->contains("lines")) << content->dump();
    const nlohmann::json& lines = content->at("lines");
    ASSERT_EQ(lines.size(), 2u) << content->dump();
    const float left = content->at("rect").at(0).get<float>();
    EXPECT_NEAR(lines[0].at(0).get<float>(), left + 64, 1.0f) << content->dump();
    EXPECT_NEAR(lines[1].at(0).get<float>(), left, 1.0f) << content->dump();
    EXPECT_GT(lines[0].at(1).get<float>(), lines[1].at(1).get<float>()) << content->dump();
    EXPECT_EQ(layout_geometry::Check(dump, marks, {{path, "Line"}}, "Line"), std::vector<std::string>{});
    // Not indented, the text's first line runs under the name.
    made->transform()->Find("Content")->sceneObject()->GetComponent<Engine::UI::Label>()->set_firstLineIndent(
        0);
    Frames(2);
    const auto found = layout_geometry::Check(UITreeDump::Build(), marks, {{path, "Line"}}, "Line");
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
        return f.find(") overlap") != std::string::npos;
    })) << testing::PrintToString(found);
}

// The auction's goods row: a dimmer over the icon of goods the player cannot buy lets the icon
// show; a sprite that is not meant to dim, laid there instead, hides it.
TEST_F(LayoutFitRulesTest, ADimmerOverAnIcon_IsSeeThrough_AWallHidesIt) {
    auto row = [](const char* mask) {
        return std::string(R"xml(<Object name="Goods" layer="UI">
  <Panel depth="61"/>
  <Object name="Face" layer="UI"><Sprite atlas="Common" sprite="dialog_bg" width="600" height="200" depth="1"/></Object>
  <Object name="Row0" layer="UI"><Sprite atlas="Common" sprite="item_frame" width="560" height="60" depth="22"/>
    <Object name="Icon" layer="UI"><Transform position="-250,0,0"/><Sprite atlas="Common" sprite="item_hp" width="48" height="48" depth="24"/></Object>
    <Object name="Mask" layer="UI"><Transform position="-250,0,0"/><Sprite atlas="Common" sprite=")xml") +
               mask + R"xml(" width="48" height="48" depth="27"/></Object>
  </Object>
</Object>)xml";
    };
    for (const char* mask : {"black", "popup_bg"}) {
        SCOPED_TRACE(mask);
        Engine::SceneObject* made = nullptr;
        const std::string path = Place("Goods", row(mask), &made);
        ASSERT_FALSE(path.empty());
        const nlohmann::json dump = UITreeDump::Build();
        const nlohmann::json* drawn = At(dump, path + "/Row0/Mask");
        ASSERT_NE(drawn, nullptr);
        const auto found = layout_walk::HiddenUnderASprite(dump, marks, {{path, "Goods"}}, "Goods");
        if (std::string(mask) == "black") {
            EXPECT_NEAR(drawn->value("alpha", 1.0f), 0.6f, 0.01f) << drawn->dump();
            EXPECT_EQ(found, std::vector<std::string>{});
        } else {
            EXPECT_EQ(drawn->value("alpha", 1.0f), 1.0f) << drawn->dump();
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
                return f.find("Row0/Icon (x ") != std::string::npos &&
                       f.find("Row0/Mask (popup_bg") != std::string::npos;
            })) << testing::PrintToString(found);
        }
        Engine::DestroyNow(made);
    }
}

}  // namespace layout_fit_test
