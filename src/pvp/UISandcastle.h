#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"

namespace Engine::UI {
class Button;
class Grid;
class Label;
}  // namespace Engine::UI
class Item;
class Prop;
class PropData;

// One castle reward row: its item icons, the claim button and the claimed mark. The part of the
// row's name after "_" is the award type its claim sends.
class SandcastleItem : public Engine::Behaviour {
public:
    // State 0 claimable, 1 not claimable, any other value claimed.
    void SetData(const std::string& rewards, std::int32_t state);
    void DrawBtnCallBack();
    void RewardsShowCallBack(Engine::SceneObject* sender);

    Engine::Ref<Engine::UI::Button> drawBtn;
    Engine::Ref<Engine::SceneObject> getOver;
    std::vector<Engine::Ref<Engine::SceneObject>> rewards;
    std::vector<std::shared_ptr<Item>> items;

protected:
    void OnStart() override;

private:
    static const Engine::ClassInfo<SandcastleItem> s_class;
};

// The guild window's castle tab: rules, the castle's lord and guild, the four rewards, the guilds
// that applied and the way into the war while it runs.
class UISandcastle : public Engine::Behaviour {
public:
    void OnShow();
    void OnHide();
    void SetData();
    void ChangeApplyJoinLabel(std::int32_t state);
    void ApplyJoinCallBack();
    void ShowGuildCallBack() { ShowGuild(); }
    void ShowGuild();
    void CloseShowGuild();
    void OnGuildShabake(bool show);
    // The row's claim state from the award value and whether the player is on the row's side.
    static std::int32_t RowState(std::int32_t award, bool onSide);

    Engine::Ref<Engine::UI::Label> rule_Label, now_Label, nowguild_Label;
    Engine::Ref<Engine::UI::Button> appluJoinBtn;
    Engine::Ref<Engine::UI::Label> appluJoinLabelBtn;
    std::vector<Engine::Ref<SandcastleItem>> Items;
    Engine::Ref<Engine::SceneObject> m_effect;
    Engine::Ref<Engine::SceneObject> ShowGuildPanel;
    Engine::Ref<Engine::UI::Grid> ShowGuildGrid;
    Engine::Ref<Engine::SceneObject> ShowGuildItem;
    Engine::Ref<Engine::UI::Label> m_LabLeftTime;
    std::vector<Engine::Ref<Engine::SceneObject>> ShowGuildLists;
    float timer = 1;
    // The host reply the rows were filled from.
    std::int32_t m_filledFrom = -1;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnShabakeOpen() { OnShow(); }
    static const Engine::ClassInfo<UISandcastle> s_class;
};

// A row of plain reward icons, one widget per item, grown from the first widget.
class ShaBaKeRewardItem : public Engine::Behaviour {
public:
    void Init(const std::vector<PropData>& datas);

    Engine::Ref<Engine::UI::Label> desc;
    std::vector<Engine::Ref<Prop>> propList;
    Engine::Ref<Engine::UI::Grid> grid;
    std::vector<PropData> dataList;

private:
    static const Engine::ClassInfo<ShaBaKeRewardItem> s_class;
};
