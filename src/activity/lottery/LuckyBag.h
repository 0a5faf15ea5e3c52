#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/model/PropData.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "protocol/block_322xx.pb.h"

class Prop;
namespace Engine {
class BoxCollider;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Grid;
class Label;
class Sprite;
}  // namespace Engine::UI

// The award items of a prize that the player's sex may get.
std::vector<PropData> LuckyBagProps(const ProtoNetWorkMessage::operate_activity_prize* prize);

// The items of a bag or progress prize in a small window.
class FuDaiPop : public Engine::Behaviour {
public:
    static constexpr std::size_t kSlots = 5;
    Engine::Ref<Engine::UI::Grid> m_grid;
    std::vector<Engine::Ref<Prop>> m_propList;
    Engine::Ref<Engine::UI::Label> m_title;

    void SetData(const std::vector<PropData>& items, const std::string& title, bool showOk);
    void OnClickClose();

private:
    static const Engine::ClassInfo<FuDaiPop> s_class;
};

// One bag of the ring.
class FuDaiItem : public Engine::Behaviour {
public:
    std::int32_t m_index = 0;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::BoxCollider> m_box;
    Engine::Ref<FuDaiPop> m_pop;
    std::optional<ProtoNetWorkMessage::operate_activity_prize> m_data;
    std::string m_titleName;
    std::vector<PropData> m_props;

    void InitData(const ProtoNetWorkMessage::operate_activity_prize* prize, const std::string& title,
                  const std::string& icon);
    void OnclikeItem();

private:
    static const Engine::ClassInfo<FuDaiItem> s_class;
};

// One progress prize: claimed, claimable, or the progress still needed.
class FuDaiDayItem : public Engine::Behaviour {
public:
    static constexpr int kNeed = 1013341;
    Engine::Ref<FuDaiPop> m_pop;
    Engine::Ref<Engine::SceneObject> m_done, m_gainBtn;
    Engine::Ref<Engine::UI::Label> m_needCost;
    std::optional<ProtoNetWorkMessage::operate_activity_prize> m_data;
    std::vector<PropData> m_props;
    std::string m_titleName;
    ProtoNetWorkMessage::operate_activity_data m_procressData;
    std::string formatlbl;

    void InitData(const ProtoNetWorkMessage::operate_activity_prize* prize, const std::string& title,
                  const ProtoNetWorkMessage::operate_activity_data& progress);
    void OnClickGainBtn();
    void OnclikeItem();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<FuDaiDayItem> s_class;
};

// The lucky bag's page: twelve bags in a ring lit in turn onto the won one, five progress prizes,
// the price or free draw, and a box that skips the light.
class LuckyBag : public Engine::Behaviour {
public:
    static constexpr const char* m_dontShowName = "LuckyBagIsTips";
    static constexpr int kMinFreeCells = 5;
    static constexpr int kBagFull = 70094;
    static constexpr int kWonTitle = 1013271;
    static constexpr int kRefused = 311120001;

    Engine::Ref<Engine::UI::Label> m_alltime;
    Engine::Ref<Engine::SceneObject> m_check;
    std::vector<Engine::Ref<FuDaiItem>> m_list;
    std::vector<Engine::Ref<FuDaiDayItem>> m_dayList;
    Engine::Ref<Engine::Transform> m_trans;
    Engine::Ref<Engine::SceneObject> m_clickObj;
    Engine::Ref<Engine::UI::Label> m_count, m_costMoney;
    Engine::Ref<Engine::SceneObject> m_freelbl;
    Engine::Ref<FuDaiPop> m_pop;
    Engine::Ref<Engine::SceneObject> m_mask, m_effect;

    std::optional<ProtoNetWorkMessage::operate_activity> _act;
    ProtoNetWorkMessage::operate_activity_data _activity_data;
    std::vector<std::string> m_names;
    bool isInit = false;
    std::int32_t costCoin = 0;
    Engine::Ref<FuDaiItem> _stopItem;
    bool isOver = false;
    Engine::Ref<Engine::Transform> m_preSelelct;
    Engine::Vector3 m_bigScal{1.2f, 1.2f, 1};

    void InitData(const ProtoNetWorkMessage::operate_activity* activity);
    void FreshData();
    void OnClickDraw();
    void FirstSuccess();
    void SceondSuccess();
    const ProtoNetWorkMessage::operate_activity_prize* GetPrizeByIndex(std::int32_t index) const;
    void SetSelectPos(Engine::Transform* node);
    void ResetlistIndex();
    void OnclcikCheck();
    void OnclickDesBtn();
    // The step times of the light's first lap (bags 0 to 11), as the routine waits them.
    static std::vector<float> FirstLapWaits();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void FillBags();
    bool m_filled = false;
    void RebuildList(std::int32_t from);
    void EndRefused();
    Engine::Routine Light();
    Engine::Routine ShowWon();
    static const Engine::ClassInfo<LuckyBag> s_class;
};
