#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_320xx.pb.h"
#include "pvp/NewShaBaKeManager.h"

namespace Engine::UI {
class Button;
class Grid;
class Label;
}  // namespace Engine::UI
class NewShaBakeSuit;
class PlayerModel;
class ShaBaKeRewardItem;

// The language texts of the new castle-war window.
namespace UINewSandConst {
constexpr std::int32_t NewShaBaKeTitle = 303000003;
constexpr std::int32_t NewShaBaKeRule = 303000004;
constexpr std::int32_t NewShaBaKeHistory = 303000005;
constexpr std::int32_t NewShaBaKeApplying = 303000006;
constexpr std::int32_t NewShaBaKeLeftDays = 303000007;
constexpr std::int32_t NewShaBaKeGo = 303000008;
}  // namespace UINewSandConst

// One applicant guild of the castle page.
class ApplyItem : public Engine::Behaviour {
public:
    void Init(const ProtoNetWorkMessage::newsabac_apply_rank& leagueInfo, std::int32_t rank);

    Engine::Ref<Engine::UI::Label> rank, m_name, leader, applyCount;

private:
    static const Engine::ClassInfo<ApplyItem> s_class;
};

// The content of the new castle-war window: the castle page (holder with up to three of its
// members as models, days left, date and hours, applicants, rules, history, reward preview, apply
// and enter) and the castle suit page.
class NewShaBaKe : public Engine::Behaviour {
public:
    struct NewShabakeModelInfo {
        std::int32_t level = 0;
        Engine::Ref<Engine::UI::Label> hostName;
        Engine::Ref<Engine::SceneObject> hostNameSp, noneSprite, m_ModelPos;
        Engine::Ref<PlayerModel> model;
    };

    void OnClickTab1();
    void OnClickTab2();
    void OnCloseClick();
    void OnRuleClick() { ShowRule(); }
    void ShowRule();
    void OnRuleCloseClick();
    void OnHistoryClick() { ShowHistory(); }
    void ShowHistory();
    void OnHistoryCloseClick();
    void OnRewardPreviewClick() { ShowReward(); }
    void ShowReward();
    void OnRewardPreviewCloseClick();
    void OnApplyOpenClick();
    void OEnterMapClick();
    void ShowApplyList(const std::vector<NewShaBaKeManager::HostInfo>& hosts,
                       const std::vector<ProtoNetWorkMessage::newsabac_apply_rank>& applicants);
    // Starts placing the holder's members, one a frame.
    void InitModel();
    // One history line's time: the same local conversion the schedule uses.
    static std::string HistoryTime(std::int32_t seconds);
    // Whole days from today to the end date, 0 when that is today or earlier.
    static std::int64_t DaysToEnd();

    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::UI::Button> close;
    Engine::Ref<Engine::UI::Button> rule, ruleClose;
    Engine::Ref<Engine::SceneObject> ruleObj;
    Engine::Ref<Engine::UI::Label> ruleContent;
    Engine::Ref<Engine::UI::Button> history, historyClose;
    Engine::Ref<Engine::SceneObject> historyObj;
    Engine::Ref<Engine::UI::Label> historyContent;
    Engine::Ref<Engine::UI::Button> rewardPreview, rewardPreviewClose;
    Engine::Ref<Engine::SceneObject> rewardPreviewObj;
    std::vector<Engine::Ref<ApplyItem>> applyItemList;
    Engine::Ref<Engine::UI::Grid> applyItemGrid;
    Engine::Ref<Engine::UI::Label> dealine, activityTime;
    Engine::Ref<Engine::UI::Button> apply, enter;
    Engine::Ref<Engine::UI::Label> m_ZhanLingLeague, m_ZhanlingDay;
    Engine::Ref<Engine::SceneObject> m_tab1_check, m_tab2_check, m_shacheng;
    Engine::Ref<NewShaBakeSuit> m_suit;
    Engine::Ref<Engine::SceneObject> m_tab2_red;
    std::vector<NewShabakeModelInfo> m_playerList;
    std::vector<Engine::Ref<ShaBaKeRewardItem>> rewardItemList;
    bool reWardInited = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StepModel();
    // The next member the model routine places (-1 while it is not running), and the frame of its
    // last step: one member a frame.
    int m_modelStep = -1;
    std::int64_t m_modelFrame = -1;
    static const Engine::ClassInfo<NewShaBaKe> s_class;
};
