#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activity/operate/QuDaoCPMgr.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

class Prop;
namespace Engine {
class SceneObject;
namespace UI {
class Grid;
class Label;
}  // namespace UI
}  // namespace Engine

class QuDaoCPItem;

// The channel recharge ranking page: one row per rank prize with its holder, the player's own
// rank and sum.
class QuDaoChongPaiPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::UI::Label> m_alltime;
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<Engine::SceneObject> m_desObj;
    Engine::Ref<Engine::UI::Label> m_curRank;
    Engine::Ref<Engine::UI::Label> m_curMoney;
    std::vector<Engine::Ref<QuDaoCPItem>> m_list;
    ProtoNetWorkMessage::operate_activity _act;
    bool m_hasAct = false;
    ProtoNetWorkMessage::operate_activity_data _activity_data;
    std::vector<ProtoNetWorkMessage::operate_activity_prize> m_prizeList;

    void InitData(const ProtoNetWorkMessage::operate_activity* act);
    void FreshData();
    void OnClickReCharge();
    void OnClickDesBtn();
    void OnCLickDesCloseBtn();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<QuDaoChongPaiPanel> s_class;
};

// One rank prize row.
class QuDaoCPItem : public Engine::Behaviour {
public:
    // The first and third places in tones light enough to read on the rows' dark faces.
    static constexpr std::array<const char*, 3> m_col = {"[ff8080]{0}[-]", "[ffdc19]{0}[-]",
                                                         "[ff80ee]{0}[-]"};

    Engine::Ref<Engine::UI::Label> m_title;
    Engine::Ref<Engine::UI::Label> m_owenerName;
    Engine::Ref<Engine::UI::Label> m_cost;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_awardList;
    Engine::Ref<Engine::SceneObject> m_gainObj;
    Engine::Ref<Engine::SceneObject> m_doneObj;
    Engine::Ref<Engine::SceneObject> m_noObj;
    ProtoNetWorkMessage::operate_activity_prize m_prizedata;
    ProtoNetWorkMessage::operate_activity_cost_rank _rankData;
    std::string rankstr;
    std::string heroStr;
    std::string serverStr;

    // The colour format of a rank: 1 and 2 their own, 3 and beyond the third.
    static const char* RankColour(std::int32_t rank);

    void InitData(const ProtoNetWorkMessage::operate_activity_prize& prize);
    void OnClickGainBtn();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<QuDaoCPItem> s_class;
};
