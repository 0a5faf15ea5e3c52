#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "UITestWorld.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Loop.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/NoticeQueue.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIMessage.h"

namespace {

class UIMessageTest : public UITest {
protected:
    void SetUp() override {
        Start({{"UIMessage", DataFile("UI/UIMessage.xml")},
               {"UIMessageNode", DataFile("UI/UIMessageNode.xml")}});
        window = UIManager::instance().OpenUI<UIMessage>();
        world.Step(40, 0.05f);  // the layout is there and a quiet second has passed
    }
    void Post(const std::string& text) { UIEM::instance().OnEvent(UIEventEnum::NewMessage, text); }
    // Nodes on screen (active, under the content), with their texts.
    std::vector<UIMessageNode*> OnScreen() {
        std::vector<UIMessageNode*> out;
        for (auto* n : window->sceneObject()->GetComponentsInChildren<UIMessageNode>())
            if (n->bIsIn == false)
                out.push_back(n);
        return out;
    }
    UIMessage* window = nullptr;
};

TEST_F(UIMessageTest, SingleMessageShowsAtOnce_SecondWaitsForCredit_ThenDrains) {
    Post("one");
    EXPECT_EQ(OnScreen().size(), 1u);
    Post("two");
    EXPECT_EQ(OnScreen().size(), 1u);
    EXPECT_EQ(window->m_list.size(), 1u);
    world.Step(6, 0.05f);
    EXPECT_TRUE(window->m_list.empty());
    EXPECT_EQ(OnScreen().size(), 2u);
}

// What the player reads is the label of the node's own layout, whether the text came before that
// layout was there (a new node) or after (a node from the pool).
TEST_F(UIMessageTest, TheNodesLabelShowsTheText_NewNodeAndPooledNode) {
    auto labelText = [this](const std::string& text) {
        for (auto* n : OnScreen())
            if (n->m_str == text) {
                auto* label = n->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
                return label ? label->text() : std::string("<no label>");
            }
        return std::string("<no node>");
    };
    Post("first");
    world.Step(10, 0.05f);
    EXPECT_EQ(labelText("first"), "first");
    world.Step(200, 0.05f);  // gone back to the pool
    ASSERT_TRUE(OnScreen().empty());
    Post("second");
    world.Step(10, 0.05f);
    EXPECT_EQ(labelText("second"), "second");
}

TEST_F(UIMessageTest, ABurstPastTheCap_DropsTheOldestWaitingTexts) {
    Post("shown");
    for (std::size_t i = 0; i < kMaxQueuedNotices + 5; ++i)
        Post("m" + std::to_string(i));
    ASSERT_EQ(window->m_list.size(), kMaxQueuedNotices);
    EXPECT_EQ(window->m_list.front(), "m5");
    EXPECT_EQ(window->m_list.back(), "m" + std::to_string(kMaxQueuedNotices + 4));
}

TEST_F(UIMessageTest, TwentyAtOnce_DrainOneAtATime_AtMostEightStand_AllGoneLater) {
    for (int i = 0; i < 20; ++i)
        Post("m" + std::to_string(i));
    EXPECT_EQ(window->m_list.size(), 19u);
    std::size_t last = window->m_list.size();
    for (int f = 0; f < 200 && !window->m_list.empty(); ++f) {
        world.Step(1, 0.05f);
        EXPECT_LE(last - window->m_list.size(), 1u);
        last = window->m_list.size();
        EXPECT_LE(OnScreen().size(), 8u);
    }
    EXPECT_TRUE(window->m_list.empty());
    world.Step(250, 0.05f);
    EXPECT_TRUE(window->sceneObject()->GetComponentsInChildren<UIMessageNode>().empty());
    // The pool holds the nodes for the next burst.
    EXPECT_GT(UIMessageControl::m_pool()->FreeCount(), 0u);
}

// A refusal repeated at every tap reads once: the shown line stays where it stands and its time
// starts again; a repeat that waits behind other lines is not queued twice either.
TEST_F(UIMessageTest, AnIdenticalLineRenewsTheShownOne_NeverStandsTwice) {
    const std::string refusal = "当前模式下不可攻击该玩家";
    auto count = [this](const std::string& text) {
        const std::vector<UIMessageNode*> shown = OnScreen();
        return std::count_if(shown.begin(), shown.end(), [&](UIMessageNode* n) { return n->m_str == text; });
    };
    Post(refusal);
    world.Step(10, 0.05f);
    for (int i = 0; i < 4; ++i) {
        world.Step(20, 0.05f);  // a second apart: each would stand on its own
        Post(refusal);
    }
    world.Step(10, 0.05f);
    EXPECT_EQ(OnScreen().size(), 1u);
    EXPECT_TRUE(window->m_list.empty());
    // Four seconds and a half after the first, the line still stands: the last repeat renewed it.
    ASSERT_EQ(count(refusal), 1);
    EXPECT_TRUE(OnScreen().front()->m_standing);
    world.Step(50, 0.05f);  // 3 s after the last repeat: still its own time
    EXPECT_TRUE(OnScreen().front()->m_standing);
    world.Step(20, 0.05f);
    EXPECT_FALSE(OnScreen().front()->m_standing);  // then it fades as any line does

    // Behind a burst, the repeat waits once; a different line still stacks.
    Post("a");
    Post(refusal);
    Post("b");
    Post("b");
    Post("a");
    // "a" stands at once; the refusal and the second "a" renew theirs; "b" waits once.
    ASSERT_EQ(window->m_list.size(), 1u);
    EXPECT_EQ(window->m_list.front(), "b");
    world.Step(20, 0.05f);
    EXPECT_EQ(count("a"), 1);
    EXPECT_EQ(count("b"), 1);
    EXPECT_EQ(count(refusal), 1);
}

TEST_F(UIMessageTest, NewestStandsLowest_EachOlderOne24Higher) {
    Post("a");
    world.Step(30, 0.05f);
    Post("b");
    world.Step(10, 0.05f);
    auto nodes = OnScreen();
    ASSERT_EQ(nodes.size(), 2u);
    float ya = 0, yb = 0;
    for (auto* n : nodes)
        (n->m_str == "a" ? ya : yb) = n->m_pos.y;
    EXPECT_FLOAT_EQ(yb, -216);
    EXPECT_FLOAT_EQ(ya, -192);
}

}  // namespace

namespace {

using Box = std::array<float, 4>;  // left, bottom, right, top in screen pixels

// What the painter draws for the widget, on screen; false when it draws nothing.
bool Drawn(Engine::UI::Widget& w, Box& box) {
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(w.sceneObject()->layer());
    if (!camera || w.finalAlpha() < 0.01f || w.geometry().verts.empty())
        return false;
    const Engine::Matrix4x4 m = w.transform()->localToWorldMatrix();
    box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const Engine::Vector3& v : w.geometry().verts) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(m.MultiplyPoint(v));
        box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
    }
    return true;
}

bool Meet(const Box& a, const Box& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

std::string Show(const Box& b) {
    std::ostringstream s;
    s << "[" << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3] << "]";
    return s.str();
}

struct Beneath {
    const char* layout;
    int screenWidth, screenHeight;
    // Labels the window's code fills, with what it puts there.
    std::vector<std::pair<const char*, const char*>> filled = {};
    // A window it stands over, dimmed but read: its controls stay clear too.
    const char* over = nullptr;
    // A page the window loads from a layout of its own, put under `pageUnder` in place of `hide`.
    const char* page = nullptr;
    const char* pageUnder = nullptr;
    const char* hide = nullptr;
    Engine::Vector3 pageAt{};
    // Pictures and cells the player reads though they hold no text: each sprite's path, with the
    // picture the window's code puts there (nullptr: the layout's own).
    std::vector<std::pair<const char*, const char*>> icons = {};
};

void PrintTo(const Beneath& b, std::ostream* os) {
    *os << b.layout << (b.over ? std::string(" over ") + b.over : "") << " " << b.screenWidth << "x"
        << b.screenHeight;
}

const std::vector<std::pair<const char*, const char*>> kTowerFilled = {
    {"Content/LeaveBtn/Label", "离开(10)"},
    {"Content/NextBtn/Label", "下一层"},
    {"Content/Tips", "本层奖励已放入背包"}};

// The stack over a window from its shipped layout, as the tower's cleared floor and the lottery show
// their rewards and spends in it.
class UIMessageOverAWindowTest : public UIMessageTest, public ::testing::WithParamInterface<Beneath> {
protected:
    void SetUp() override {
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetScreenSize(GetParam().screenWidth, GetParam().screenHeight);
        Engine::Device::Install(std::move(device));
        const std::string layout = GetParam().layout;
        std::vector<std::pair<std::string, std::string>> layouts = {
            {"UIMessage", DataFile("UI/UIMessage.xml")},
            {"UIMessageNode", DataFile("UI/UIMessageNode.xml")},
            {layout, DataFile("UI/" + layout + ".xml")}};
        if (GetParam().over)
            layouts.emplace_back(GetParam().over, DataFile(std::string("UI/") + GetParam().over + ".xml"));
        if (GetParam().page)
            layouts.emplace_back(GetParam().page,
                                 DataFile(std::string("UI/UIPrefab/") + GetParam().page + ".xml"));
        Start(layouts);
        window = UIManager::instance().OpenUI<UIMessage>();
        if (GetParam().over)
            under = Engine::Resources::Load<Engine::Prefab>(std::string("UI/") + GetParam().over)
                        ->Instantiate(root->Center->transform());
        beneath =
            Engine::Resources::Load<Engine::Prefab>("UI/" + layout)->Instantiate(root->Center->transform());
        ASSERT_NE(beneath, nullptr);
        if (GetParam().hide)
            beneath->transform()->Find(GetParam().hide)->sceneObject()->set_active(false);
        if (GetParam().page) {
            Engine::Transform* at = beneath->transform()->Find(GetParam().pageUnder);
            ASSERT_NE(at, nullptr);
            Engine::SceneObject* page =
                Engine::Resources::Load<Engine::Prefab>(std::string("UI/") + GetParam().page)
                    ->Instantiate(at);
            ASSERT_NE(page, nullptr);
            page->transform()->set_localPosition(GetParam().pageAt);
        }
        for (const auto& [path, picture] : GetParam().icons) {
            Engine::Transform* t = beneath->transform()->Find(path);
            ASSERT_TRUE(t && t->sceneObject()->GetComponent<Engine::UI::Sprite>()) << path;
            if (picture)
                t->sceneObject()->GetComponent<Engine::UI::Sprite>()->set_spriteName(picture);
        }
        for (const auto& [path, text] : GetParam().filled) {
            Engine::Transform* t = beneath->transform()->Find(path);
            ASSERT_TRUE(t && t->sceneObject()->GetComponent<Engine::UI::Label>()) << path;
            t->sceneObject()->GetComponent<Engine::UI::Label>()->set_text(text);
        }
        world.Step(40, 0.05f);
    }
    void TearDown() override { Engine::Device::Install(std::make_unique<Engine::TestDevice>()); }
    void ExpectNoLineOverTheWindow(std::size_t lineCount);
    Engine::SceneObject* beneath = nullptr;
    Engine::SceneObject* under = nullptr;
};

const std::vector<std::string> kSpends = {"获得 强化石 x5",   "获得经验5",         "消耗元宝1000",
                                          "获得 金币 x20000", "获得 绑定元宝 x50", "获得 祝福油 x1"};

// No line of the stack lies over a control a player taps or a text he reads on the window beneath,
// and every line stays on the screen.
void UIMessageOverAWindowTest::ExpectNoLineOverTheWindow(std::size_t lineCount) {
    std::vector<std::pair<std::string, Box>> shown;
    const std::function<void(Engine::Transform*, std::string)> collect = [&](Engine::Transform* t,
                                                                             std::string path) {
        Engine::SceneObject* o = t->sceneObject();
        if (!o->activeInHierarchy())
            return;
        path += "/" + o->name();
        Box box{};
        if (auto* label = o->GetComponent<Engine::UI::Label>();
            label && !label->text().empty() && Drawn(*label, box))
            shown.emplace_back(path + " \"" + label->text() + "\"", box);
        bool hears = false;
        for (std::size_t i = 0; i < o->componentCount(); ++i)
            hears = hears || dynamic_cast<Engine::UI::PointerHandler*>(o->GetComponentAt(i));
        if (auto* collider = o->GetComponent<Engine::BoxCollider>();
            collider && collider->enabled() && hears) {
            Engine::Vector3 lo, hi;
            collider->WorldBounds(lo, hi);
            Engine::Camera* camera = Engine::Camera::FindCameraForLayer(o->layer());
            const Engine::Vector3 a = camera->WorldToScreenPoint(lo), b = camera->WorldToScreenPoint(hi);
            const Box tap{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
            if (tap[2] - tap[0] < 0.6f * GetParam().screenWidth)
                shown.emplace_back(path + " (taps)", tap);
        }
        for (int i = 0; i < t->childCount(); ++i)
            collect(t->GetChild(i), path);
    };
    collect(beneath->transform(), "");
    for (const auto& [path, picture] : GetParam().icons) {
        Box box{};
        auto* sprite = beneath->transform()->Find(path)->sceneObject()->GetComponent<Engine::UI::Sprite>();
        ASSERT_TRUE(Drawn(*sprite, box)) << path << " is drawn";
        shown.emplace_back(std::string(path) + " (picture)", box);
    }
    if (under)
        collect(under->transform(), "");
    ASSERT_GE(shown.size(), 5u) << "the window's controls are there to be judged";
    int lines = 0;
    for (UIMessageNode* n : OnScreen()) {
        auto* label = n->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
        Box line{};
        if (!n->m_standing || !label || !Drawn(*label, line))
            continue;
        ++lines;
        EXPECT_TRUE(line[1] >= 0 && line[3] <= GetParam().screenHeight)
            << "\"" << n->m_str << "\" leaves the screen at " << Show(line);
        for (const auto& [what, box] : shown)
            EXPECT_FALSE(Meet(line, box))
                << "\"" << n->m_str << "\" " << Show(line) << " lies over " << what << " " << Show(box);
    }
    EXPECT_EQ(lines, static_cast<int>(lineCount));
}

TEST_P(UIMessageOverAWindowTest, NoStandingLineCoversAControlOrATextOfTheWindowBeneath) {
    for (const std::string& t : kSpends)
        Post(t);
    world.Step(30, 0.05f);  // all drained, risen and moved out of the way
    ExpectNoLineOverTheWindow(kSpends.size());
}

// The window opens (or slides in) under lines that already stand: they step aside all the same.
TEST_P(UIMessageOverAWindowTest, AWindowOpeningUnderStandingLines_TheyStepAside) {
    beneath->set_active(false);
    for (const std::string& t : kSpends)
        Post(t);
    world.Step(20, 0.05f);
    beneath->set_active(true);
    world.Step(10, 0.05f);
    ExpectNoLineOverTheWindow(kSpends.size());
}

// A run nobody sees (the demo's) leaves the stack where it stands: its place is only seen. The same
// lines over the same window step aside once the run is seen again.
TEST_P(UIMessageOverAWindowTest, Unseen_TheStackStaysAtItsOwnPlace_SeenItStepsAside) {
    auto* content = window->MeshController();
    ASSERT_NE(content, nullptr);
    const Engine::Vector3 at = content->transform()->localPosition();
    Engine::Loop::SetUnseen(true);
    for (const std::string& t : kSpends)
        Post(t);
    world.Step(30, 0.05f);
    Engine::Loop::SetUnseen(false);
    EXPECT_FLOAT_EQ(window->m_lift, 0);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, at.y);
    Post("获得 金币 x1");
    world.Step(30, 0.05f);
    EXPECT_NE(window->m_lift, 0) << "seen, the lines keep off the window beneath";
}

INSTANTIATE_TEST_SUITE_P(Windows, UIMessageOverAWindowTest,
                         ::testing::Values(Beneath{"UIPurgatorySuccess", 1280, 720, kTowerFilled},
                                           Beneath{"UIPurgatorySuccess", 2340, 1080, kTowerFilled},
                                           Beneath{"UILottery", 1280, 720}, Beneath{"UILottery", 2340, 1080},
                                           Beneath{"UILotteryAward", 1280, 720, {}, "UILottery"},
                                           Beneath{"UILotteryAward", 2340, 1080, {}, "UILottery"}),
                         [](const auto& info) {
                             return std::string(info.param.layout) +
                                    (info.param.over ? std::string("_over_") + info.param.over : "") + "_" +
                                    std::to_string(info.param.screenWidth) + "x" +
                                    std::to_string(info.param.screenHeight);
                         });

const std::vector<std::pair<const char*, const char*>> kGildingFilled = {
    {"Forge/UITurnIntoGold(Clone)/selectEquip/name", "攻击转金"},
    {"Forge/UITurnIntoGold(Clone)/selectEquip/level", "Lv.0"},
    {"Forge/UITurnIntoGold(Clone)/selectEquip/attrib", "攻击:0-0"},
    {"Forge/UITurnIntoGold(Clone)/useItem", "点金石"},
    {"Forge/UITurnIntoGold(Clone)/useItem/useNum", "1"},
    {"Forge/UITurnIntoGold(Clone)/haveLab", "0"},
    {"Forge/UITurnIntoGold(Clone)/progressSlider/progressLabel", "1/2"},
    {"Forge/UITurnIntoGold(Clone)/FightLabel/fightingValue", "+0"}};

// The chosen part's item picture, as the page shows the sword's, and the cell of each part.
const std::vector<std::pair<const char*, const char*>> kGildingIcons = {
    {"Forge/UITurnIntoGold(Clone)/selectEquip/good", "item_sword"},
    {"Forge/UITurnIntoGold(Clone)/EquipBG/objturnintogold_1/good", nullptr},
    {"Forge/UITurnIntoGold(Clone)/EquipBG/objturnintogold_2/good", nullptr},
    {"Forge/UITurnIntoGold(Clone)/EquipBG/objturnintogold_3/good", nullptr},
    {"Forge/UITurnIntoGold(Clone)/EquipBG/objturnintogold_7/good", nullptr}};

// A window's own notice (a locked tab's hint over the forge's gilding page), the only line, which
// came while its node's layout was still loading: once it can be read it steps off the gilding
// button and the chosen item's picture, onto a place of the window's face that covers nothing.
class UIMessageOnItsWindowTest : public UIMessageOverAWindowTest {};

TEST_P(UIMessageOnItsWindowTest, ALoneLockedTabsHint_StandsOnTheWindowsFaceOverNothing) {
    Post("开服第30天开启四象");
    world.Step(30, 0.05f);
    ExpectNoLineOverTheWindow(1);
    auto* face =
        beneath->transform()->Find("Forge/PanelFrame")->sceneObject()->GetComponent<Engine::UI::Sprite>();
    Box on{};
    ASSERT_TRUE(face && Drawn(*face, on));
    for (UIMessageNode* n : OnScreen()) {
        auto* label = n->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
        Box line{};
        if (!n->m_standing || !label || !Drawn(*label, line))
            continue;
        EXPECT_TRUE(line[0] >= on[0] && line[1] >= on[1] && line[2] <= on[2] && line[3] <= on[3])
            << "\"" << n->m_str << "\" " << Show(line) << " lies off the window's face " << Show(on);
    }
}

// A unit's name where the hint stands: under the window's face (a panel beneath) it is not seen and
// the hint stays; drawn over the face it is read, and the hint steps off it (on the wide screen,
// where the page leaves another free strip: at the reference screen the hint's strip is its only one,
// and covering the name is then what covers least).
TEST_P(UIMessageOnItsWindowTest, ANameWhereTheHintStands_MovesItOnlyWhenTheNameIsSeen) {
    struct Case {
        int panelDepth;
        bool seen;
    };
    for (const Case& c : {Case{1, false}, Case{100, true}}) {
        if (c.seen && GetParam().screenWidth == 1280)
            continue;
        Post("开服第30天开启四象");
        world.Step(30, 0.05f);
        std::vector<UIMessageNode*> shown = OnScreen();
        ASSERT_EQ(shown.size(), 1u);
        auto* line = shown.front()->sceneObject()->GetComponentInChildren<Engine::UI::Label>(true);
        Box before{};
        ASSERT_TRUE(line && Drawn(*line, before));
        Engine::SceneObject* holder = Engine::SceneObject::Create("UnitName");
        holder->set_layer(beneath->layer());
        holder->transform()->SetParent(root->Center->transform(), false);
        holder->AddComponent<Engine::UI::Panel>()->set_depth(c.panelDepth);
        Engine::SceneObject* name = Engine::SceneObject::Create("Name");
        name->set_layer(beneath->layer());
        name->transform()->SetParent(holder->transform(), false);
        auto* label = name->AddComponent<Engine::UI::Label>();
        label->set_fontSize(18);
        label->set_text("铁矿");
        name->transform()->set_position(line->transform()->position());
        world.Step(30, 0.05f);
        Box after{}, at{};
        ASSERT_TRUE(Drawn(*line, after) && Drawn(*label, at));
        if (c.seen)
            EXPECT_FALSE(Meet(after, at)) << "the hint " << Show(after) << " lies over the name " << Show(at);
        else
            EXPECT_EQ(Show(after), Show(before)) << "the hint moved for a name the window's face hides";
        holder->set_active(false);
        world.Step(200, 0.05f);  // the hint has gone
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, UIMessageOnItsWindowTest,
                         ::testing::Values(Beneath{"UIForge",
                                                   1280,
                                                   720,
                                                   kGildingFilled,
                                                   nullptr,
                                                   "UITurnIntoGold",
                                                   "Forge",
                                                   "Forge/IntensifyPanel",
                                                   {91, 0.6f, 0},
                                                   kGildingIcons},
                                           Beneath{"UIForge",
                                                   2340,
                                                   1080,
                                                   kGildingFilled,
                                                   nullptr,
                                                   "UITurnIntoGold",
                                                   "Forge",
                                                   "Forge/IntensifyPanel",
                                                   {91, 0.6f, 0},
                                                   kGildingIcons},
                                           // The page lower on the window's face: the sword's
                                           // picture lies where the stack stands by itself.
                                           Beneath{"UIForge",
                                                   1280,
                                                   720,
                                                   kGildingFilled,
                                                   nullptr,
                                                   "UITurnIntoGold",
                                                   "Forge",
                                                   "Forge/IntensifyPanel",
                                                   {91, -200, 0},
                                                   kGildingIcons}),
                         [](const auto& info) {
                             return std::string(info.param.layout) + "_" +
                                    std::to_string(info.param.screenWidth) + "x" +
                                    std::to_string(info.param.screenHeight) +
                                    (info.param.pageAt.y < 0 ? "_pictureAtTheStacksPlace" : "");
                         });

// With nothing beneath, the stack stands at its own place.
TEST_F(UIMessageTest, OverNothing_TheStackKeepsItsOwnPlace) {
    auto* content = window->MeshController();
    ASSERT_NE(content, nullptr);
    const Engine::Vector3 at = content->transform()->localPosition();
    for (int i = 0; i < 5; ++i)
        Post("m" + std::to_string(i));
    world.Step(30, 0.05f);
    EXPECT_FLOAT_EQ(window->m_lift, 0);
    EXPECT_FLOAT_EQ(content->transform()->localPosition().y, at.y);
}

}  // namespace
