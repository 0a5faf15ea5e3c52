#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "activity/hub/ActivityManager.h"
#include "activity/operate/OpenServerBiPinPanel.h"
#include "activity/operate/UIOpenServerBiPinActivity.h"
#include "boss/OpenServerBoss.h"
#include "boss/SYBossProcessers.h"
#include "boss/UIWorldBoss.h"
#include "core/MessageBase.h"
#include "growth/character/UIMainCharacter.h"
#include "growth/refine/UIShenLianPanel.h"
#include "growth/samsara/SamsaraLunHuiBoss.h"
#include "growth/samsara/SamsaraProcessers.h"
#include "growth/samsara/UISamsara.h"
#include "growth/wings/UIWing.h"
#include "helpers/GameHelpers.h"
#include "helpers/WindowFigure.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Painter.h"
#include "platform/UnitMarker.h"
#include "protocol/block_322xx.pb.h"
#include "protocol/block_323xx.pb.h"
#include "ui/framework/UIManager.h"

#include "support/ShippedWindow.h"

namespace window_figures {

using Kind = Engine::UnitMarker::Kind;

// Runs one handler on a decoded copy of the message, as the dispatcher would.
template <class H, class M>
void Deliver(const M& message) {
    const std::string body = message.SerializeAsString();
    MessageBase* h = H::GetBuilder()->Create();
    ASSERT_TRUE(h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr));
    h->process();
    h->Release();
}

// The windows opened from their shipped layouts over the sample data, as the client opens them.
class WindowFiguresTest : public ShippedWindowTest {
protected:
    template <class W>
    Engine::Component* Open() {
        UIManager::instance().OpenUI<W>(ePanelShowStyle::CenterScaleBigNomal, EUICameraType::Normal);
        Frames(10);
        W* window = UIManager::instance().GetUI<W>();
        if (!window)
            return nullptr;
        for (int i = 0; i < window->transform()->childCount(); ++i)
            if (Engine::Transform* child = window->transform()->GetChild(i);
                child->sceneObject()->name().ends_with("(Clone)"))
                return child;
        return nullptr;
    }

    // The model under the anchor at `path` is painted as a figure of `kind` named `name`, feet on
    // the anchor and as tall as its scale makes it, on the screen and not hidden under the page.
    void ExpectFigure(Engine::Component* root, const std::string& path, Kind kind, const std::string& name) {
        SCOPED_TRACE(path);
        Engine::SceneObject* anchor = Node(root, path);
        ASSERT_NE(anchor, nullptr);
        ASSERT_TRUE(anchor->activeInHierarchy());
        auto* marker = anchor->GetComponentInChildren<Engine::UnitMarker>();
        ASSERT_NE(marker, nullptr) << "nothing drawn at the anchor";
        EXPECT_EQ(marker->kind, kind);
        EXPECT_EQ(marker->name, name);
        const Engine::Device& device = Engine::Device::Instance();
        Engine::Painter painter(device.ScreenWidth(), device.ScreenHeight());
        painter.Draw();
        Engine::Camera* cam = Engine::Camera::FindCameraForLayer(root->sceneObject()->layer());
        ASSERT_NE(cam, nullptr);
        const Engine::Vector3 feet = cam->WorldToScreenPoint(anchor->transform()->position());
        const Engine::Vector3 head = cam->WorldToScreenPoint(
            marker->transform()->TransformPoint(Engine::Vector3{0, marker->height, 0}));
        const int fx = static_cast<int>(feet.x), fy = device.ScreenHeight() - static_cast<int>(feet.y);
        const int tall = static_cast<int>(head.y - feet.y), half = tall / 6;
        EXPECT_GT(tall, 50) << "the anchor's scale sizes the figure";
        EXPECT_LE(fy, device.ScreenHeight());
        EXPECT_GE(fy - tall, 0);
        const std::uint32_t colour = 0xFF000000u | Engine::Painter::MarkerColor(static_cast<int>(kind));
        int inside = 0;
        for (int y = std::max(0, fy - tall); y <= std::min(painter.height() - 1, fy); ++y)
            for (int x = std::max(0, fx - half); x <= std::min(painter.width() - 1, fx + half); ++x)
                inside += painter.PixelAt(x, y) == colour;
        // Texts laid over it may cover some: most of its box is its own colour.
        EXPECT_GT(inside, tall * 2 * half / 2) << "a figure stands on the anchor, over the page";
    }
};

// The god-king hall's page shows its boss as a monster's figure named by the boss.
TEST_F(WindowFiguresTest, GodKingHallPage_ShowsItsBoss) {
    Engine::Component* root = Open<UIShenLianPanel>();
    ASSERT_NE(root, nullptr);
    Tap(root, "Tabs/T3");
    Frames(10);
    ExpectFigure(root, "ShenWangDian/Model", Kind::Monster, "魔王");
}

// The six-path tab shows the boss of the player's samsara order.
TEST_F(WindowFiguresTest, SixPathTab_ShowsTheBossOfTheOrder) {
    ProtoNetWorkMessage::gs2c_samsara_info info;
    info.set_samsara_id(1000);
    Deliver<NetWorkMessage::Processergs2c_samsara_info>(info);
    Engine::Component* root = Open<UISamsara>();
    ASSERT_NE(root, nullptr);
    Tap(root, "Tab4");
    Frames(10);
    auto* page = root->sceneObject()->GetComponentInChildren<SamsaraLunHuiBoss>();
    ASSERT_NE(page, nullptr);
    ExpectFigure(page, "Model", Kind::Monster, "幽冥船夫");
}

// The wing window shows the worn wing and the next one on the training tab, and the worn one on
// the equipment tab, each named by its wing; the character sheet's wing slot holds the worn wing.
TEST_F(WindowFiguresTest, WingPagesAndTheCharacterSheetsSlot_ShowTheirWings) {
    GameGlobalData::instance().playerData().m_info.m_wings = 1001;
    const std::string worn = GameHelpers::Language(9500001), next = GameHelpers::Language(9500002);
    Engine::Component* wing = Open<UIWing>();
    ASSERT_NE(wing, nullptr);
    Frames(5);
    ExpectFigure(wing, "Wing/Left/Model", Kind::Other, worn);
    ExpectFigure(wing, "Wing/Right/Model", Kind::Other, next);
    Tap(wing, "Tab2");
    Frames(5);
    ExpectFigure(wing, "WingCloth/Left/Model", Kind::Other, worn);
    UIManager::instance().CloseUI<UIWing>(ePanelShowStyle::Nomal, EUICameraType::Normal);
    Frames(5);

    Engine::Component* sheet = Open<UIMainCharacter>();
    ASSERT_NE(sheet, nullptr);
    Frames(5);
    ExpectFigure(sheet, "Right/Wing/Model", Kind::Other, worn);
}

// The wardrobe's preview dresses a model in the chosen suit where the left page stood, clear of
// the suit's pieces and attributes.
TEST_F(WindowFiguresTest, WardrobePreview_ShowsTheSuitOnAModel) {
    Engine::Component* root = Open<UIMainCharacter>();
    ASSERT_NE(root, nullptr);
    Tap(root, "Right/Tabs/Scroll/Fashion");
    Frames(5);
    Tap(root, "Right/FashionTab2");
    Frames(5);
    Tap(root, "Right/FashionPanel(Clone)/Wardrobe/Show/Featured");
    Frames(10);
    ExpectFigure(root, "Right/FashionPanel(Clone)/Wardrobe/Preview/Model", Kind::Player,
                 WindowFigure::CareerAndSex(1, 1));
}

// The abyss boss tab shows the boss the server names.
TEST_F(WindowFiguresTest, AbyssBossTab_ShowsTheServersBoss) {
    GameGlobalData::instance().playerData().m_info.m_level = 85;
    Engine::Component* root = Open<UIWorldBoss>();
    ASSERT_NE(root, nullptr);
    Tap(root, "LeftTabs/TabList/Grid/SYBossButton");
    ProtoNetWorkMessage::gs2c_abyss_boss_info info;
    info.set_boss_id(20003);
    Deliver<NetWorkMessage::Processergs2c_gs2c_abyss_boss_info>(info);
    Frames(10);
    ExpectFigure(root, "RightContent/SYBoss/ModelPos", Kind::Monster, "半兽勇士");
}

// On the server's first day the open-server boss page shows the day's boss, named by the first
// monster of its map.
TEST_F(WindowFiguresTest, OpenServerBossPage_ShowsTheDaysBoss) {
    ActivityManager::instance().SetOpenServerTime(static_cast<std::int32_t>(GameHelpers::serverTime()));
    Engine::Component* root = Open<UIOpenServerBiPinActivity>();
    ASSERT_NE(root, nullptr);
    auto* panel = root->sceneObject()->GetComponentInChildren<OpenServerBiPinPanel>(true);
    ASSERT_NE(panel, nullptr);
    panel->OnClickEntry(nullptr, OpenServerBiPinPanel::Click::OpenServerBoss);
    Frames(10);
    auto* page = root->sceneObject()->GetComponentInChildren<OpenServerBoss>();
    ASSERT_NE(page, nullptr);
    ExpectFigure(page, "Model", Kind::Monster, "开天魔神");
}

}  // namespace window_figures
