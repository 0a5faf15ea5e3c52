#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "activity/hub/VariantFanOut.h"
#include "instance/BraveTrailManager.h"
#include "instance/UIBraveTrailActivity.h"
#include "platform/BoxCollider.h"
#include "platform/Device.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Caption.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "protocol/block_20xxx.pb.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRootInstrance.h"
#include "ui/framework/UITreeDump.h"
#include "ui/hud/UIMain.h"

#include "support/LayoutControls.h"
#include "support/LayoutFit.h"
#include "support/LayoutGeometry.h"
#include "support/LayoutWalk.h"
#include "support/ShippedWindow.h"
#include "support/SpriteCaptionsToMend.h"

// The main view and every window, from their shipped layouts on the sample data, laid out at the
// reference screens: nothing drawn off the screen, no label over another, no tap taken by another
// widget (support/LayoutGeometry.h); every caption on its button, every row's label in its row,
// every grid cell in its clip, no label over the main view's (support/LayoutFit.h); every control
// says what it is, shows against what it lies on, and every window draws its own background
// (support/LayoutControls.h).
namespace layout_geometry_test {

namespace fs = std::filesystem;

const fs::path kLayouts = fs::path(ORRIN_SOURCE_DIR) / "data" / "UI";

// Windows whose geometry is still to be mended, each with what is wrong; a fault that starts
// with an entry is not reported. Each entry goes with its fix.
const std::vector<std::string> kKnownFaults = {};

// Windows whose controls are still to be mended: most are tabs and buttons whose captions are drawn
// above them until labels take their text's size; the rest want captions, item sprites or a
// background of their own. A control fault that contains an entry is not reported; each entry goes
// with its fix.
const std::vector<std::string> kControlsToMend = {};

struct Screen {
    int width, height;
};

class LayoutGeometryCheckTest : public ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        // The VIP gift states the server pushes at every entry: the VIP levels' rows (and so the
        // recharge window's level names) are taken from the tables when they come.
        ProtoNetWorkMessage::gs2c_variant_data_set push;
        push.set_variant_type(VariantFanOut::kPlayer);
        for (const int index : {kVipGifts, kVipDailyGift}) {
            auto* entry = push.add_variant_list();
            entry->set_index(index);
            entry->set_value(0);
        }
        VariantFanOut::Dispatch(push);
    }
    static constexpr int kVipGifts = 17, kVipDailyGift = 42;

    // What hangs under the screen's anchors now: a window's parts are what it adds there.
    static std::vector<Engine::Ref<Engine::SceneObject>> AnchorChildren() {
        std::vector<Engine::Ref<Engine::SceneObject>> out;
        UIRootInstrance* root = UIRootInstrance::instance();
        for (int a = 0; a <= static_cast<int>(eAnchorType::Center); ++a)
            if (Engine::Transform* anchor = root->AnchorNode(static_cast<eAnchorType>(a)))
                for (int i = 0; i < anchor->childCount(); ++i)
                    out.emplace_back(anchor->GetChild(i)->sceneObject());
        return out;
    }
    static std::string PathOf(Engine::SceneObject* obj) {
        std::string path = obj->name();
        for (Engine::Transform* up = obj->transform()->parent(); up; up = up->parent())
            path = up->sceneObject()->name() + "/" + path;
        return path;
    }

    void Collect(const layout_geometry::Parts& parts, const std::string& only) {
        const nlohmann::json dump = UITreeDump::Build();
        for (std::string& fault : layout_geometry::Check(dump, marks, parts, only))
            faults.insert(std::move(fault));
        for (std::string& fault : layout_fit::Check(dump, marks, parts, only))
            faults.insert(std::move(fault));
        Keep(layout_geometry::CheckControls(dump, marks, floating, parts, only));
    }
    void Keep(std::vector<std::string> controlFaults) {
        for (std::string& fault : controlFaults)
            if (std::none_of(
                    kControlsToMend.begin(), kControlsToMend.end(),
                    [&](const std::string& known) { return fault.find(known) != std::string::npos; }) &&
                !SpriteCaptionToMend(fault))
                faults.insert(std::move(fault));
    }

    const layout_geometry::Marks marks = layout_geometry::Marks::Load(kLayouts);
    const std::set<std::string> floating = layout_geometry::FloatingLayouts(kLayouts);
    std::set<std::string> faults;
};

class LayoutGeometryTest : public LayoutGeometryCheckTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        Engine::Device::Instance().SetResolution(GetParam().width, GetParam().height, false);
        LayoutGeometryCheckTest::SetUp();
    }
};

// The HUD alone, then each window over it with each of its tabs switched on in turn.
TEST_P(LayoutGeometryTest,
       MainViewAndEveryWindow_StayOnTheScreen_WithNoLabelOrTapOverAnother_AndReadAsControls) {
    UIManager& ui = UIManager::instance();
    ui.OpenUI<UIMain>();
    Frames(15);
    Collect({}, "");
    // The forecast's button, as it shows while a function is about to open.
    Engine::Component* main = ui.GetUI<UIMain>();
    ASSERT_NE(main, nullptr);
    Engine::Transform* forecast = main->transform()->Find("UIMain(Clone)/ForecastPanel/ForecastBtn");
    ASSERT_NE(forecast, nullptr);
    forecast->sceneObject()->set_active(true);
    Frames(2);
    Collect({}, "");
    forecast->sceneObject()->set_active(false);
    // The map's name, as its banner shows after each arrival.
    Engine::Transform* banner = main->transform()->Find("UIMain(Clone)/MapName/Banner");
    ASSERT_NE(banner, nullptr);
    banner->Find("Name")->sceneObject()->GetComponent<Engine::UI::Label>()->set_text("新手村");
    banner->sceneObject()->set_active(true);
    Frames(2);
    Collect({}, "");
    banner->sceneObject()->set_active(false);
    const std::vector<std::string> windows = WindowClassNames();
    ASSERT_GT(windows.size(), 50u);
    for (const std::string& name : windows) {
        if (name == "UIMain" || name == "HFUIPanelBase")
            continue;  // open throughout; the module windows' host is named by the module
        SCOPED_TRACE(name);
        UIRootInstrance::instance()->bIsBottomFlag = false;
        UIRootInstrance::instance()->ShieldAllUI(true);
        std::vector<Engine::Ref<Engine::SceneObject>> before = AnchorChildren();
        ui.OpenUI(name, ePanelShowStyle::Nomal);
        Frames(10);
        Engine::Component* window = ui.GetUI(name);
        if (window && window->sceneObject() && window->sceneObject()->activeInHierarchy()) {
            layout_geometry::Parts parts;
            for (const auto& child : AnchorChildren())
                if (child && child.Get() != window->sceneObject() &&
                    std::find(before.begin(), before.end(), child) == before.end())
                    parts.emplace_back(PathOf(child.Get()), window->ClassName());
            Collect(parts, window->ClassName());
            std::vector<Engine::Ref<Engine::UI::Toggle>> toggles;
            for (auto* toggle : window->sceneObject()->GetComponentsInChildren<Engine::UI::Toggle>(false))
                toggles.emplace_back(toggle);
            for (const auto& toggle : toggles)
                if (toggle && toggle->sceneObject()->activeInHierarchy() && !toggle->value()) {
                    const nlohmann::json off = UITreeDump::Build();
                    toggle->set_value(true);
                    Frames(3);
                    Collect(parts, window->ClassName());
                    // A toggle its code switches straight back says nothing about its look.
                    if (toggle && toggle->value())
                        Keep(layout_geometry::ToggleLooksTheSame(
                            off, UITreeDump::Build(), PathOf(toggle->sceneObject()), marks, parts));
                }
        }
        ui.BeginShowPanel(name, false, ePanelShowStyle::Nomal);
        Frames(2);
        ui.CloseAllUI();
        ui.OpenUI<UIMain>();
        ui.DelAllUIExcept<UIMain>();
        Frames(2);
    }
    for (const std::string& fault : faults)
        if (std::none_of(kKnownFaults.begin(), kKnownFaults.end(),
                         [&](const std::string& known) { return fault.rfind(known, 0) == 0; }))
            ADD_FAILURE() << fault;
}

// The check sees a HUD label moved half off the screen and a button moved onto another's middle,
// and names the layout, the widgets and the screen; a pair the layout marks as meant passes.
TEST_F(LayoutGeometryCheckTest, CatchesALabelOffTheScreenAndACoveredButton_UnlessMarked) {
    UIManager::instance().OpenUI<UIMain>();
    Frames(15);
    auto find = [](const std::string& path) {
        Engine::Transform* t = UIRootInstrance::instance()->AnchorNode(eAnchorType::TopLeft)->Find(path);
        return t ? t->sceneObject() : nullptr;
    };
    Engine::SceneObject* level = find("HeadInfo/Level");
    Engine::SceneObject* vip = find("HeadInfo/VipBtn");
    Engine::SceneObject* buff = find("HeadInfo/BuffBtn");
    ASSERT_TRUE(level && vip && buff);
    // The level the head panel shows once the player's record comes.
    level->GetComponent<Engine::UI::Label>()->set_text("60");
    Frames(1);
    const std::vector<std::string> sound =
        layout_geometry::Check(UITreeDump::Build(), marks, {}, layout_geometry::kHud);
    auto has = [](const std::vector<std::string>& faults, const std::string& start) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.rfind(start, 0) == 0; });
    };
    ASSERT_FALSE(has(sound, "the HUD (UI/UIMain.xml) at 1280x720: HeadInfo/Level"));
    // The level's text starts past the screen's left edge; the buff toggle moves onto the
    // middle of the VIP button, both of them buttons.
    Engine::UI::Label* label = level->GetComponent<Engine::UI::Label>();
    const Engine::Vector3 at = level->transform()->localPosition();
    level->transform()->set_localPosition({-level->transform()->parent()->localPosition().x - 8, at.y, at.z});
    buff->transform()->set_localPosition(vip->transform()->localPosition());
    Frames(2);
    const std::vector<std::string> faults =
        layout_geometry::Check(UITreeDump::Build(), marks, {}, layout_geometry::kHud);
    EXPECT_TRUE(has(faults, "the HUD (UI/UIMain.xml) at 1280x720: HeadInfo/Level (\"" + label->text() +
                                "\") lies outside the screen"))
        << testing::PrintToString(faults);
    EXPECT_TRUE(has(faults, "the HUD (UI/UIMain.xml) at 1280x720: a tap on the middle of HeadInfo/VipBtn"))
        << testing::PrintToString(faults);
    layout_geometry::Marks meant = marks;
    meant.Add("HeadInfo/BuffBtn", "HeadInfo/VipBtn");
    EXPECT_FALSE(has(layout_geometry::Check(UITreeDump::Build(), meant, {}, layout_geometry::kHud),
                     "the HUD (UI/UIMain.xml) at 1280x720: a tap on the middle of HeadInfo/VipBtn"));
}

// The control rules see a HUD button whose caption is gone, a button given the sprite of the panel
// it lies on and a window whose background is switched off, and name the window, the widget and
// where it is; the HUD and the bag as shipped give none of these faults.
TEST_F(LayoutGeometryCheckTest, CatchesABareButtonAButtonInItsGroundsColourAndAWindowWithNoBackground) {
    UIManager& ui = UIManager::instance();
    ui.OpenUI<UIMain>();
    Frames(15);
    auto has = [](const std::vector<std::string>& faults, const std::string& start, const std::string& part) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.rfind(start, 0) == 0 && f.find(part) != std::string::npos;
        });
    };
    auto check = [&] { return layout_geometry::CheckControls(UITreeDump::Build(), marks, floating); };
    const std::string hud = "the HUD (UI/UIMain.xml) at 1280x720: ";
    const std::string bag = "UIBag (UI/UIBagPanel.xml) at 1280x720: ";
    std::vector<std::string> faults = check();
    EXPECT_FALSE(has(faults, hud + "TopRightButtons/Settings/Friend (", ""))
        << testing::PrintToString(faults);
    EXPECT_FALSE(has(faults, hud + "MinChat/ChatBtn (", "")) << testing::PrintToString(faults);
    // The stick's area draws only under a finger: marked as a touch area, it is no bare control.
    EXPECT_FALSE(has(faults, hud + "Control (", "")) << testing::PrintToString(faults);

    // The friends button loses its caption; the chat button takes the sprite of the chat panel.
    Engine::Transform* caption = UIRootInstrance::instance()
                                     ->AnchorNode(eAnchorType::TopRight)
                                     ->Find("TopRightButtons/Settings/Friend/Caption");
    Engine::Transform* chatBack =
        UIRootInstrance::instance()->AnchorNode(eAnchorType::TopLeft)->Find("MinChat/Back");
    Engine::Transform* chat =
        UIRootInstrance::instance()->AnchorNode(eAnchorType::TopLeft)->Find("MinChat/ChatBtn");
    ASSERT_TRUE(caption && chatBack && chat);
    caption->sceneObject()->set_active(false);
    chat->sceneObject()->GetComponent<Engine::UI::Sprite>()->set_spriteName(
        chatBack->sceneObject()->GetComponent<Engine::UI::Sprite>()->spriteName());
    Frames(2);
    faults = check();
    EXPECT_TRUE(
        has(faults, hud + "TopRightButtons/Settings/Friend (x ", "shows neither a caption nor a sprite"))
        << testing::PrintToString(faults);
    EXPECT_TRUE(
        has(faults, hud + "MinChat/ChatBtn (black, x ", "is drawn in the colour of MinChat/Back (black"))
        << testing::PrintToString(faults);

    // The bag as shipped draws its background; switched off, the world shows through.
    ui.OpenUI("UIBag", ePanelShowStyle::Nomal);
    Frames(15);
    faults = check();
    EXPECT_FALSE(has(faults, bag + "no background", "")) << testing::PrintToString(faults);
    Engine::Component* window = ui.GetUI("UIBag");
    ASSERT_NE(window, nullptr);
    auto* back = window->sceneObject()->GetComponentInChildren<Engine::UI::Sprite>(false);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->spriteName(), "dialog_bg");
    back->set_enabled(false);
    Frames(2);
    faults = check();
    EXPECT_TRUE(has(faults, bag + "no background of its own under Top/", ", y "))
        << testing::PrintToString(faults);
}

// With no art, a control that shows only a sprite says what it is only when that sprite carries a
// caption: the bag's close button without its label passes with the close glyph's sprite and fails
// drawn with a plain face, a sprite with no caption (an empty cell's).
// A bar half full reads as such while its fill is drawn apart from its track: the wing's blessing
// bar as shipped passes, and fails once its fill takes the track's sprite.
TEST_F(LayoutGeometryCheckTest, CatchesABarFilledInItsTracksColour) {
    UIManager& ui = UIManager::instance();
    ui.OpenUI<UIMain>();
    ui.OpenUI("UIWing", ePanelShowStyle::Nomal);
    Frames(15);
    Engine::Component* window = ui.GetUI("UIWing");
    ASSERT_NE(window, nullptr);
    Engine::Transform* bar = window->transform()->Find("UIWing(Clone)/Wing/Left/Bar");
    ASSERT_NE(bar, nullptr);
    bar->sceneObject()->GetComponent<Engine::UI::ProgressBar>()->set_value(0.5f);
    Frames(2);
    const std::string fault = "UIWing (UI/UIWing.xml) at 1280x720: the fill Wing/Left/Bar/Fill (";
    auto filledAsTrack = [&] {
        const std::vector<std::string> faults =
            layout_geometry::CheckControls(UITreeDump::Build(), marks, floating);
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.rfind(fault, 0) == 0 &&
                   f.find("of the bar Wing/Left/Bar is drawn in the colour of its track (bar_bg)") !=
                       std::string::npos;
        });
    };
    EXPECT_FALSE(filledAsTrack());
    Engine::Transform* fill = bar->Find("Fill");
    ASSERT_NE(fill, nullptr);
    fill->sceneObject()->GetComponent<Engine::UI::Sprite>()->set_spriteName("bar_bg");
    Frames(2);
    EXPECT_TRUE(filledAsTrack());
}

TEST_F(LayoutGeometryCheckTest, CatchesACloseButtonDrawnWithASpriteThatHasNoCaption) {
    UIManager& ui = UIManager::instance();
    ui.OpenUI<UIMain>();
    ui.OpenUI("UIBag", ePanelShowStyle::Nomal);
    Frames(15);
    Engine::Component* window = ui.GetUI("UIBag");
    ASSERT_NE(window, nullptr);
    Engine::Transform* close = window->transform()->Find("UIBagPanel(Clone)/Top/Close");
    ASSERT_NE(close, nullptr);
    auto* face = close->sceneObject()->GetComponent<Engine::UI::Sprite>();
    ASSERT_NE(face, nullptr);
    for (int i = 0; i < close->childCount(); ++i)
        if (close->GetChild(i)->sceneObject()->GetComponent<Engine::UI::Label>())
            close->GetChild(i)->sceneObject()->set_active(false);
    const std::string fault = "UIBag (UI/UIBagPanel.xml) at 1280x720: Top/Close (";
    auto bare = [&] {
        const std::vector<std::string> faults =
            layout_geometry::CheckControls(UITreeDump::Build(), marks, floating);
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.rfind(fault, 0) == 0 &&
                   f.find("shows neither a caption nor a sprite") != std::string::npos;
        });
    };
    face->set_spriteName("btn_close");
    Frames(2);
    ASSERT_FALSE(Engine::UI::SpriteCaption(*face).empty()) << "the close glyph's sprite carries its caption";
    EXPECT_FALSE(bare()) << "the close glyph says what the button does";
    // An item cell's face, which the rule once took for a picture: drawn as a block, it says nothing.
    face->set_spriteName("item_bg");
    Frames(2);
    ASSERT_TRUE(Engine::UI::SpriteCaption(*face).empty());
    EXPECT_TRUE(bare()) << "a plain face says nothing";
    // An empty cell of the bag reads as what it is, a place for an item: its icon place holds
    // nothing, in the cell's frame. Given a button's face instead, the place says nothing.
    const std::string cellPath = "PackagePanel/Scroll/Grid/Box_1/PackageItem_0";
    Engine::Transform* item = window->transform()->Find("UIBagPanel(Clone)/" + cellPath);
    ASSERT_NE(item, nullptr);
    Engine::Transform* icon = item->Find("Icon");
    Engine::Transform* frame = item->Find("Frame");
    ASSERT_TRUE(icon && frame);
    auto* iconSprite = icon->sceneObject()->GetComponent<Engine::UI::Sprite>();
    auto* frameSprite = frame->sceneObject()->GetComponent<Engine::UI::Sprite>();
    ASSERT_TRUE(iconSprite && frameSprite);
    // An open cell with nothing in it that still takes a tap, as the soul bag's cells do.
    iconSprite->set_spriteName("");
    Engine::BoxCollider* box = icon->sceneObject()->GetComponent<Engine::BoxCollider>();
    if (!box)
        box = icon->sceneObject()->AddComponent<Engine::BoxCollider>();
    box->set_enabled(true);
    box->set_size({80, 80, 0});
    const std::string cell = "UIBag (UI/UIBagPanel.xml) at 1280x720: " + cellPath + "/Icon (";
    auto cellBare = [&] {
        const std::vector<std::string> faults =
            layout_geometry::CheckControls(UITreeDump::Build(), marks, floating);
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.rfind(cell, 0) == 0 &&
                   f.find("shows neither a caption nor a sprite") != std::string::npos;
        });
    };
    Frames(2);
    EXPECT_FALSE(cellBare()) << "an empty item cell is no bare control";
    frameSprite->set_spriteName("btn_green");
    Frames(2);
    EXPECT_TRUE(cellBare()) << "an icon place on a button's face is no item cell";
}

// The settings' wing switch shows its check mark only while it is on; with the mark taken away it
// looks the same either way, and the check names the window, the toggle and where it is.
TEST_F(LayoutGeometryCheckTest, CatchesAToggleThatLooksTheSameOnAndOff) {
    UIManager& ui = UIManager::instance();
    ui.OpenUI<UIMain>();
    ui.OpenUI("UISystem", ePanelShowStyle::Nomal);
    Frames(15);
    Engine::Component* window = ui.GetUI("UISystem");
    ASSERT_NE(window, nullptr);
    Engine::Transform* wings = window->transform()->Find("UISystem(Clone)/Pages/Base/Wings");
    ASSERT_NE(wings, nullptr);
    auto* toggle = wings->sceneObject()->GetComponent<Engine::UI::Toggle>();
    ASSERT_NE(toggle, nullptr);
    auto flip = [&] {
        toggle->Set(false, false);
        Frames(2);
        const nlohmann::json off = UITreeDump::Build();
        toggle->Set(true, false);
        Frames(2);
        return layout_geometry::ToggleLooksTheSame(off, UITreeDump::Build(), PathOf(wings->sceneObject()),
                                                   marks);
    };
    std::vector<std::string> faults = flip();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);

    toggle->set_activeSprite(nullptr);
    wings->Find("Check")->sceneObject()->set_active(false);
    faults = flip();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("UISystem (UI/UISystem.xml) at 1280x720: the toggle Pages/Base/Wings (x ", 0),
              0u)
        << faults[0];
    EXPECT_NE(faults[0].find(") looks the same on and off"), std::string::npos) << faults[0];
}

// The brave trials' ranking full, as no road of the local server shows it: three players with
// their damage, and the player's own fifth place. Its rows, figures and close read within its own
// face beside the trial's panel.
TEST_P(LayoutGeometryTest, BraveTrialsRanking_ReadsWholeInItsFaceBesideThePanel) {
    UIManager::instance().OpenUI<UIBraveTrailActivity>();
    Frames(8);
    ProtoNetWorkMessage::gs2c_brave_damage_infos ranking;
    for (const auto& [id, name, damage] :
         {std::tuple{7, "铁壁", 98765}, std::tuple{8, "流云", 54321}, std::tuple{9, "长风", 43210},
          std::tuple{10, "孤狼", 3210}, std::tuple{1001, "Hero", 210}}) {
        auto* entry = ranking.add_brave_damage_infos();
        entry->set_player_id(id);
        entry->set_player_name(name);
        entry->set_damage(damage);
    }
    BraveTrailManager::instance().InitInfo(&ranking);
    Frames(4);
    auto* window = UIManager::instance().GetUI<UIBraveTrailActivity>();
    ASSERT_NE(window, nullptr);
    Engine::SceneObject* shown = Node(window, "UIBraveTrails(Clone)/Ranking");
    ASSERT_TRUE(shown && shown->activeInHierarchy());
    EXPECT_EQ(Text(window, "UIBraveTrails(Clone)/Ranking/Rows/R2/Label/score"), "43210");
    EXPECT_EQ(Text(window, "UIBraveTrails(Clone)/Ranking/Mine/rank"), "第5名");

    const nlohmann::json dump = UITreeDump::Build();
    std::string cls;
    for (const nlohmann::json& o : dump.at("objects"))
        if (o.value("path", std::string()).ends_with("/UIBraveTrails"))
            cls = o.value("window", std::string());
    ASSERT_FALSE(cls.empty());
    std::vector<std::string> found;
    for (auto* rule :
         {&layout_walk::OutsideTheirPanel, &layout_walk::DrawnBeneath, &layout_walk::FiguresWithoutWords,
          &layout_walk::RawIdsAndUnfilled, &layout_walk::LowContrast, &layout_fit::RowLabelsOffTheirRows,
          &layout_fit::CaptionsOffTheirButtons, &layout_geometry::Check})
        for (std::string& fault : (*rule)(dump, marks, {}, cls))
            found.push_back(std::move(fault));
    EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
}

INSTANTIATE_TEST_SUITE_P(ReferenceScreens, LayoutGeometryTest,
                         ::testing::Values(Screen{1280, 720}, Screen{1920, 1080}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace layout_geometry_test
