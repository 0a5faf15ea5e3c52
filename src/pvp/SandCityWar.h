#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeTaskManager.h"
#include "instance/TargetManager.h"

namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI
namespace ProtoNetWorkMessage {
class shabake_score;
}

// The castle war map's objective panel: the statues' holders (a tap routes to the statue), the
// war's time left, every guild's score with the statues' markers, and the leave button.
class SandCityWar : public TargetBase {
public:
    using ScoreList = std::vector<std::shared_ptr<ProtoNetWorkMessage::shabake_score>>;

    void TargetStart() override;
    void Open() override;
    void Close() override;

    void SandCityWarUpdateInfo(std::int32_t index);
    void UpdateScoreInfo(const ScoreList& scorelist, std::int64_t leagueid);
    void UpdateInfo();
    // Nothing in the client calls it; it refreshes the holder lines.
    void SandCityWarOpen() { UpdateInfo(); }
    void UpdateSandWarLeftTime();
    void FindHonourPath(const std::string& url);
    void Honour0OnClick(Engine::SceneObject*) { HonourClick(m_honour0); }
    void Honour1OnClick(Engine::SceneObject*) { HonourClick(m_honour1); }
    void Honour2OnClick(Engine::SceneObject*) { HonourClick(m_honour2); }
    void ClickLeft() { FindHonourPath("0"); }
    void ClickMiddle() { FindHonourPath("1"); }
    void ClickRight() { FindHonourPath("2"); }
    void LeaveSandCityWar();
    // The minutes and seconds left, both without leading zeros: 125 s is "2:5".
    static std::string LeftText(std::int64_t left);

    Engine::Ref<Engine::UI::Label> m_honour0, m_honour1, m_honour2;
    Engine::Ref<Engine::UI::Label> m_countdown;
    Engine::Ref<Engine::SceneObject> m_SandWarScoreObj;
    Engine::Ref<Engine::SceneObject> m_winTip, m_moveTip;
    Engine::Ref<Engine::SceneObject> m_left, m_middle, m_Right;

    TimeTaskManager::TaskPtr mtimetask;
    Engine::Ref<Engine::UI::ScrollView> mSandScoreView;
    Engine::Ref<Engine::UI::Grid> mSandScoreGrid;
    Engine::Ref<Engine::SceneObject> mSandScoreItem;
    std::vector<Engine::Ref<Engine::SceneObject>> mSandScoreItemList;
    Engine::Ref<Engine::UI::Label> mScoreLab, mRankLab, mRankMaxScoreDesLab;
    Engine::Ref<Engine::SceneObject> m_ObjLeaveBtn;

protected:
    void OnDestroy() override;

private:
    void SetHonour(std::int32_t slot);
    void HonourClick(const Engine::Ref<Engine::UI::Label>& label);
    bool m_subscribed = false;
    static const Engine::ClassInfo<SandCityWar> s_class;
};
