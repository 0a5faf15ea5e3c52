/*
 * Gives the guide tests a fixture that brings up the UI with the overlay's layout, resets shared
 * state around each test and records what goes out to the game server. A test loads its step rows
 * first, then drives the guide data and checks its state, the overlay or the recorded frames.
 * Review mode and the tap check are statics that outlive a test, so teardown puts them back by
 * hand.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/TableWriter.h"
#include "config/tables/TasksGuide.h"
#include "helpers/HelpersTestSupport.h"
#include "login/StoreReviewMgr.h"
#include "platform/Log.h"
#include "protocol/block_20xxx.pb.h"
#include "tasks/UGuideData.h"
#include "tasks/guide/UIGuide.h"
#include "ui/UITestWorld.h"
#include "world/auto/ClickCheck.h"

// One guide step row.
struct GuideRow {
    // Implicit from an int, with defaults for the rest, so {1} is a complete row: step 1, no
    // trigger, no next step.
    GuideRow(int index_, int triggerType_ = 0, int trigger_ = 0, int next_ = 0, std::string pos_ = {})
        : index(index_), triggerType(triggerType_), trigger(trigger_), next(next_), pos(std::move(pos_)) {}
    int index;
    int triggerType;
    int trigger;
    int next;
    std::string pos;
    int alpha = 0;
    int boxType = 1;
};

// The UI root, the guide overlay's layout, a recording game-server connection and guide rows.
class GuideTest : public UITest {
protected:
    void SetUp() override {
        Engine::ResetSingletons();
        Engine::Log::SetEcho(false);
        Engine::Log::Clear();
        StoreReviewMgr::IsInReview = false;
        Start({{"UIGuide", DataFile("UI/UIGuide.xml")}});
        sent.emplace();
        ASSERT_TRUE(sent->connected());
    }
    void TearDown() override {
        StoreReviewMgr::IsInReview = false;
        ClickCheck::IsGuideOpen = false;
        ClickCheck::SetCheck(true);
        sent.reset();
        Engine::ResetSingletons();
    }
    // Call this before the first GuideData() of a test, because UGuideData fills its step groups
    // when it is constructed.
    static void Steps(const std::vector<GuideRow>& rows) {
        TableWriter w;
        for (const GuideRow& r : rows) {
            GuideDef def;
            def.m_index = r.index;
            def.m_triggerType = r.triggerType;
            def.m_trigger = r.trigger;
            def.m_next = r.next;
            def.m_pos = r.pos;
            def.m_alpha = r.alpha;
            def.m_boxType = r.boxType;
            def.SavePublicData(w);
        }
        GuideDefManagerInstance::instance().LoadBytes(w.Take());
    }
    static UGuideData& GuideData() { return UGuideData::instance(); }
    // The records sent with 20003, in order.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& f : sent->Frames())
            if (f.id == 20003) {
                ProtoNetWorkMessage::c2gs_new_handler_guide m;
                m.ParseFromString(f.body);
                out.push_back(m.guide());
            }
        return out;
    }
    // The overlay may not have been created yet, so the null test has to come before the scene
    // object is read.
    bool OverlayShown() {
        return ui().GetUI<UIGuide>() && ui().GetUI<UIGuide>()->sceneObject()->activeInHierarchy();
    }

    // Optional, so that SetUp can create it after the UI has started and TearDown can end it
    // before the singletons are reset.
    std::optional<SentFrames> sent;
};
