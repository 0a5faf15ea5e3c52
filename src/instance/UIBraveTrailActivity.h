#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "protocol/block_31xxx.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace Engine {
template <class T>
class ClassInfo;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
}  // namespace Engine::UI
class Prop;
class TimeTask;

// The brave trial's in-map window at the top left; survives a close-all.
class UIBraveTrailActivity : public UIPanelBase<UIPanelControl, UIDataInfoBase> {
public:
    static constexpr const char* Name = "UIBraveTrails";

    void Show() override;
    void Hide() override { UIPanelBase::Hide(); }
    bool IsShield() override { return false; }
    bool IsIgnoreClose() override { return true; }

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<UIBraveTrailActivity> s_class;
};

// One ranking row: place, name and damage. Labels the layout leaves unbound are found by name
// ("rank", "name", "Label/score").
class BraveRankItem : public Engine::Behaviour {
public:
    void SetInfo(int rank, const ProtoNetWorkMessage::brave_damage& info);
    void SetMyInfo(int rank, int damage);

    Engine::Ref<Engine::UI::Label> m_rank;
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_score;

protected:
    void OnCreate() override { Find(); }

private:
    void Find();
    void Show(int rank, const std::string& name, int damage);
    static const Engine::ClassInfo<BraveRankItem> s_class;
};

// The in-map window's content: the rewards, the time left, the top three and the own place.
class BraveTrailsActivity : public Engine::Behaviour {
public:
    void SetUI();
    void showCountdown(std::int64_t lefttime);
    void updateCntDown();
    void UpdateRanking();
    void RequestRanking();
    void CloseRanking();
    void Leave();
    // "h:mm:ss", or "m:ss" under an hour.
    static std::string CountdownText(std::int64_t lefttime);

    Engine::Ref<Engine::UI::Label> m_target;
    std::vector<Engine::Ref<Prop>> m_rewards;
    Engine::Ref<BraveRankItem> my_rank;
    Engine::Ref<Engine::UI::Label> m_countdown;
    Engine::Ref<Engine::SceneObject> m_rankingUI;
    std::vector<Engine::Ref<BraveRankItem>> m_ranking;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::int64_t countdown = 0;
    std::shared_ptr<TimeTask> countdownTimetask;
    std::int32_t showNum = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<BraveTrailsActivity> s_class;
};
