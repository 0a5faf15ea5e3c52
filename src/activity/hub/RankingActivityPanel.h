#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/hub/ActivityPanelBase.h"
#include "platform/Routine.h"

class RankingActivityDataBase;
namespace Engine::UI {
class ScrollView;
}

// A prize row of a ranking activity: the rank, its holder and the claim button.
class RankingPrizeItem : public PrizeItem<RewardActivityDataBase, PrizeData> {
public:
    void Init(ActivityDataBase* activityData, PrizeData* data) override;

    // The line under a rank's condition: who holds it, or the word that no one does yet. The first
    // rank shows its holder as the server wrote it.
    static std::string HolderText(std::int32_t prizeIndex, const std::string& holder);

    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Label> m_condition;
    Engine::Ref<Engine::UI::Label> m_des;
    Engine::Ref<Engine::UI::Sprite> m_buttonSprite;
    Engine::Ref<Engine::UI::Label> m_prize;
    Engine::Ref<Engine::SceneObject> m_yetReceive;
    Engine::Ref<SpriteArray> m_array;
    std::vector<Engine::Ref<Prop>> m_prop;

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<RankingPrizeItem> s_class;
};

// The ranking activities' panel: asks the server who holds each rank on every other showing.
class RankingActivityPanel : public ActivityPanelBase {
public:
    std::int32_t activityId() const override;
    void Init(ActivityDataBase* data) override;
    void Open() override;
    void Close() override;
    void StateChange() override { RefreshPrizes(); }
    void ReceivePrizeFail(std::int32_t prizeIndex) override;
    void PrizeRefresh(std::int32_t prizeIndex) override;
    std::string countdown() const;

    Engine::Ref<Engine::SceneObject> m_countdownObj;
    Engine::Ref<Engine::UI::Label> m_noOpent;
    Engine::Ref<Engine::UI::Label> m_countdownTitle;
    Engine::Ref<Engine::UI::Label> m_countdownContent;
    Engine::Ref<Engine::SceneObject> m_child;
    Engine::Ref<Engine::UI::ScrollView> m_panel;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<RankingPrizeItem>> m_prizes;
    RankingActivityDataBase* m_data = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void RefreshPrizes();
    Engine::Routine RepositionNextFrame();
    static const Engine::ClassInfo<RankingActivityPanel> s_class;
};
