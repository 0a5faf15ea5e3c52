/*
 * Runs the popup window end to end: a NewPopup event goes in through UIEM, frames are stepped, and
 * the tests read what is on show and where it stands. The first fixture opens the window over the
 * shared UI root and covers queueing, spacing, expiry and label text. The second adds the ring
 * layout at two screen sizes and projects notice, labels and colliders into screen pixels, so that
 * overlap is judged in one space. Results depend on how many frames have run, so the frame counts
 * belong to the tests' meaning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UITestWorld.h"
#include "core/TimeTaskManager.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Prefab.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UIPopup.h"

namespace {

class UIPopupTest : public UITest {
protected:
    void SetUp() override {
        Start(
            {{"UIPopup", DataFile("UI/UIPopup.xml")}, {"UImessagePopup", DataFile("UI/UImessagePopup.xml")}});
        window = UIManager::instance().OpenUI<UIPopup>();
        // Lets the freshly opened window settle for 40 frames, two seconds of game time, before a
        // test posts its first event.
        Frames(40);
    }
    // Frames as the game runs them: the frame timers are stepped once per frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // With 0.05 s a frame, 20 frames make one second; the frame counts in the tests below
            // are to be read at that rate.
            world.Step(1, 0.05f);
            TimeTaskManager::instance().Update();
        }
    }
    // Collects the notices now on show. Only those parented directly to the window's mesh
    // controller count, so a popup component deeper or elsewhere under the window is left out.
    std::vector<UIMessagePopup*> Shown() {
        std::vector<UIMessagePopup*> out;
        for (auto* p : window->sceneObject()->GetComponentsInChildren<UIMessagePopup>())
            if (p->transform()->parent() == window->MeshController()->transform())
                out.push_back(p);
        return out;
    }
    UIPopup* window = nullptr;
};

TEST_F(UIPopupTest, TenAtOnce_OneAtOnceTheRestOneByOne_EachStands45AboveTheNext_GoneAfterThreeSeconds) {
    for (int i = 0; i < 10; ++i) {
        UIPopup::Popup p;
        p.content = "p" + std::to_string(i);
        p.bg = 2;
        UIEM::instance().OnEvent(UIEventEnum::NewPopup, p);
    }
    // No frame has run since the events were posted, so the first notice went up inside OnEvent
    // itself and the other nine were queued.
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(window->m_listPopup.size(), 9u);
    // Runs until the queue is empty, with 40 frames as the limit so that a stuck queue ends in a
    // failed check and not in an endless loop.
    for (int f = 0; f < 40 && !window->m_listPopup.empty(); ++f) {
        const std::size_t before = window->m_listPopup.size();
        Frames(1);
        // The sizes are unsigned: if the queue grew during the frame, the difference would wrap to
        // a huge number and fail here as well.
        EXPECT_LE(before - window->m_listPopup.size(), 1u);
    }
    EXPECT_TRUE(window->m_listPopup.empty());
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 10u);
    // Finds the two lowest notices in one pass. With heights 240, 195 and 285, newest goes 240
    // then 195 while 240 moves to next, and 285 changes neither. Two notices at one height would
    // give a gap of 0 and fail the check for 45.
    float newest = 1e9f, next = 1e9f;
    for (auto* p : shown)
        if (p->m_pos.y < newest) {
            next = newest;
            newest = p->m_pos.y;
        } else if (p->m_pos.y < next) {
            next = p->m_pos.y;
        }
    EXPECT_FLOAT_EQ(newest, 195);
    EXPECT_FLOAT_EQ(next - newest, 45);
    // 80 frames are four seconds, a second more than the three a notice is meant to stand.
    Frames(80);
    EXPECT_TRUE(Shown().empty());
}

// The text is what the popup's own label shows, not only what the popup keeps.
TEST_F(UIPopupTest, ThePopupsLabelShowsItsContent) {
    UIPopup::Popup p;
    p.content = "[09e127]task done[-]";
    UIEM::instance().OnEvent(UIEventEnum::NewPopup, p);
    Frames(10);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_NE(shown[0]->MeshController(), nullptr);
    Engine::UI::Label* label = shown[0]->MeshController()->m_lab.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), p.content);
}

using PopupBox = std::array<float, 4>;  // left, bottom, right, top in screen pixels

// What the painter draws for the widget, on screen; false when it draws nothing.
bool PopupDrawn(Engine::UI::Widget& w, PopupBox& box) {
    // The camera is looked up by the widget's own layer. A missing camera, an alpha below 0.01 or
    // empty geometry returns false and leaves box untouched.
    Engine::Camera* camera = Engine::Camera::FindCameraForLayer(w.sceneObject()->layer());
    if (!camera || w.finalAlpha() < 0.01f || w.geometry().verts.empty())
        return false;
    const Engine::Matrix4x4 m = w.transform()->localToWorldMatrix();
    // The box starts inside out, so the first vertex sets all four edges and later ones can only
    // widen it.
    box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const Engine::Vector3& v : w.geometry().verts) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(m.MultiplyPoint(v));
        box = {std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x), std::max(box[3], p.y)};
    }
    return true;
}

// The comparisons are strict, so boxes that merely share an edge do not meet: one ending at x =
// 100 and one starting at x = 100 are clear of each other.
bool PopupMeet(const PopupBox& a, const PopupBox& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// The ring window from its shipped layout, lit as its first ring's activation shows it, with the
// server's "激活成功" popping up over it at both screens.
class UIPopupOverTheRingTest : public UIPopupTest, public ::testing::WithParamInterface<std::array<int, 2>> {
protected:
    // Replaces the base SetUp without calling it, because the screen size has to be in place
    // before Start builds the UI root; the popup window is therefore opened here again.
    void SetUp() override {
        auto device = std::make_unique<Engine::TestDevice>();
        device->SetScreenSize(GetParam()[0], GetParam()[1]);
        Engine::Device::Install(std::move(device));
        Start({{"UIPopup", DataFile("UI/UIPopup.xml")},
               {"UImessagePopup", DataFile("UI/UImessagePopup.xml")},
               {"UISpecialRing", DataFile("UI/UISpecialRing.xml")}});
        window = UIManager::instance().OpenUI<UIPopup>();
        ring = Engine::Resources::Load<Engine::Prefab>("UI/UISpecialRing")
                   ->Instantiate(root->Center->transform());
        ASSERT_NE(ring, nullptr);
        // Fills three labels so that there is text to keep clear of; the helper below skips empty
        // labels and wants at least three judged ones.
        for (const auto& [path, text] : std::vector<std::pair<const char*, const char*>>{
                 {"SpecialRingItem/SpecialRingInfos/Level", "1级"},
                 {"SpecialRingItem/zhandouli/BattleValue", "+1100"},
                 {"SpecialRingItem/SkillInfos/TipsLabel", "特戒技能1级"}}) {
            Engine::Transform* t = ring->transform()->Find(path);
            ASSERT_TRUE(t && t->sceneObject()->GetComponent<Engine::UI::Label>()) << path;
            t->sceneObject()->GetComponent<Engine::UI::Label>()->set_text(text);
        }
        ring->transform()->Find("SpecialRingItem/BtnInfos/LvUpBtn")->sceneObject()->set_active(true);
        Frames(40);
    }
    // The installed device is global and outlives the fixture, so a fresh one takes its place and
    // the test's screen size does not carry over.
    void TearDown() override { Engine::Device::Install(std::make_unique<Engine::TestDevice>()); }
    Engine::SceneObject* ring = nullptr;
};

// The shown notice lies on the screen and over none of the ring's texts and controls.
void ExpectClearOfTheRing(const std::vector<UIMessagePopup*>& shown, Engine::SceneObject* ring, int height) {
    // A failed ASSERT leaves only this helper and not the calling test, so the tests call it as
    // their last step.
    ASSERT_EQ(shown.size(), 1u);
    PopupBox notice{};
    ASSERT_TRUE(shown[0]->MeshController() && PopupDrawn(*shown[0]->MeshController()->m_bg.Get(), notice));
    // Only the vertical edges are held to the screen; the left and right ones are not checked.
    EXPECT_TRUE(notice[1] >= 0 && notice[3] <= height);
    // Counts the labels really compared. Without it the test would pass on a ring that draws no
    // text at all.
    int judged = 0;
    for (Engine::UI::Label* label : ring->GetComponentsInChildren<Engine::UI::Label>()) {
        PopupBox box{};
        if (label->text().empty() || !label->sceneObject()->activeInHierarchy() || !PopupDrawn(*label, box))
            continue;
        ++judged;
        EXPECT_FALSE(PopupMeet(notice, box)) << "the notice lies over \"" << label->text() << "\"";
    }
    for (Engine::BoxCollider* collider : ring->GetComponentsInChildren<Engine::BoxCollider>()) {
        // Inactive controls cannot be covered, and the BlackBox collider is left out by name, so
        // the notice may lie over it.
        if (!collider->sceneObject()->activeInHierarchy() || collider->sceneObject()->name() == "BlackBox")
            continue;
        Engine::Vector3 lo, hi;
        collider->WorldBounds(lo, hi);
        Engine::Camera* camera = Engine::Camera::FindCameraForLayer(collider->sceneObject()->layer());
        const Engine::Vector3 a = camera->WorldToScreenPoint(lo), b = camera->WorldToScreenPoint(hi);
        // Projected corners need not keep their order, so each edge is taken by min and max before
        // the boxes are compared.
        const PopupBox tap{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        EXPECT_FALSE(PopupMeet(notice, tap)) << "the notice lies over " << collider->sceneObject()->name();
    }
    EXPECT_GE(judged, 3);
}

TEST_P(UIPopupOverTheRingTest, TheActivationNoticeStepsOffTheRingsLevelAndControls) {
    UIPopup::Popup p;
    p.content = "激活成功";
    UIEM::instance().OnEvent(UIEventEnum::NewPopup, p);
    Frames(15);  // its layout in, looked at again and slid aside
    ExpectClearOfTheRing(Shown(), ring, GetParam()[1]);
}

// The notice stands first, over nothing; the ring opens under it: the notice sees the window come
// and steps aside.
TEST_P(UIPopupOverTheRingTest, AWindowOpeningUnderAStandingNotice_TheNoticeStepsAside) {
    ring->set_active(false);
    Frames(5);
    UIPopup::Popup p;
    p.content = "激活成功";
    UIEM::instance().OnEvent(UIEventEnum::NewPopup, p);
    Frames(15);
    // The notice has stood for 15 frames when the ring comes back. The 20 that follow bring it to
    // 35 frames, or 1.75 s, so it is still up when it is judged.
    ring->set_active(true);
    Frames(20);
    ExpectClearOfTheRing(Shown(), ring, GetParam()[1]);
}

INSTANTIATE_TEST_SUITE_P(Screens, UIPopupOverTheRingTest,
                         ::testing::Values(std::array<int, 2>{1280, 720}, std::array<int, 2>{2340, 1080}),
                         [](const auto& info) {
                             // Builds names such as 2340x1080; gtest accepts only letters, digits
                             // and underscores in a parameter name.
                             return std::to_string(info.param[0]) + "x" + std::to_string(info.param[1]);
                         });

}  // namespace
