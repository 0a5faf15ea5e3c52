/*
 * Splits a token mall into three behaviours: a window that holds the activity and the list, rows
 * that each keep their own copy of the activity and one prize, and a dialog that holds a Ref to
 * the row it was opened for. The dialog stores no prize of its own but asks the row for it, so
 * refilling the row changes what the dialog reads next. An emptied row answers with null, which
 * readers have to test for.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"
#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "protocol/block_322xx.pb.h"

class Item;
class ItemDef;
namespace Engine {
class SceneObject;
namespace UI {
class Button;
class Grid;
class InputField;
class Label;
class ScrollView;
class Sprite;
class Texture;
}  // namespace UI
}  // namespace Engine

class ActivityMallItem;
class DaiBiDuiHuanPanel;

// The token mall's content: the current mall activity's period, the owned tokens and one row per
// exchange; it closes itself 20 s after the activity's last day.
class ActivityMallWindow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> m_closeBtn;
    Engine::Ref<Engine::SceneObject> m_rulePanel;
    Engine::Ref<Engine::UI::Texture> m_bgTexture;
    Engine::Ref<Engine::UI::Sprite> m_itemSprite;
    Engine::Ref<Engine::UI::Label> m_timeLabel;
    Engine::Ref<Engine::UI::Label> m_myHaveCountLabel;
    Engine::Ref<Engine::UI::ScrollView> m_scrollview;
    Engine::Ref<Engine::UI::Grid> m_grid;
    Engine::Ref<ActivityMallItem> m_itemPrefab;
    // Begins with m_itemPrefab itself. Init lengthens it when there are more prizes than rows and
    // empties spare rows instead of removing them.
    std::vector<Engine::Ref<ActivityMallItem>> m_itemList;
    Engine::Ref<DaiBiDuiHuanPanel> m_duiHuanPanel;
    ProtoNetWorkMessage::operate_activity m_activity;
    // Set by the first Init that finds an activity and not cleared afterwards. Until then
    // m_activity and the two times carry no meaning.
    bool m_hasActivity = false;
    DateTime m_startTime;
    DateTime m_endTime;
    // Kept so that the task can be removed before the window goes; its callback holds a bare this.
    TimeTaskManager::TaskPtr m_overTimer;

    void Init();
    void OpenDuiHuanPanel(const ProtoNetWorkMessage::operate_activity* act, ActivityMallItem* selectItem);
    void CloseDuiHuanPanel();
    // An exchange came back: the row of that prize is filled again.
    void UpdateItemById(std::int32_t prizeId, const ProtoNetWorkMessage::operate_activity_prize& prize);
    void Close();
    void AddTimeTask();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ResetView();
    void ShowOwnedCount();
    void OnOver();

    // Set at the end of OnStart, so that an earlier OnEnable does not lay out a list that is still
    // empty.
    bool m_started = false;
    static const Engine::ClassInfo<ActivityMallWindow> s_class;
};

// One exchange of the mall.
class ActivityMallItem : public Engine::Behaviour {
public:
    // Colour tags for the limit text, written as red, green and blue in hex: a green while
    // exchanges are left, a red once they are used up.
    static constexpr const char* m_canColorStr = "[63e74d]";
    static constexpr const char* m_canNotColorStr = "[e5223e]";

    Engine::Ref<Engine::SceneObject> m_overObj;
    Engine::Ref<Engine::UI::Label> m_limitLabelLabel;
    Engine::Ref<Engine::UI::Label> m_needCountLabel;
    Engine::Ref<Engine::UI::Label> m_countLabel;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_quality;
    Engine::Ref<Engine::UI::Sprite> m_typeSpite;
    Engine::Ref<Engine::UI::Sprite> m_bgSpite;
    // Both definitions come from the item table and are not owned by the row. Either is null when
    // the prize has no fitting entry or the table does not give one.
    const ItemDef* m_costItemdef = nullptr;
    const ItemDef* m_rewardTtemdef = nullptr;
    bool m_full = false;
    ProtoNetWorkMessage::operate_activity m_activity;
    bool m_hasPrize = false;
    ProtoNetWorkMessage::operate_activity_prize m_prizeData;
    bool m_hasProgress = false;
    ProtoNetWorkMessage::operate_activity_prize_data m_progressData;
    // True for a prize without a progress record, false once the limit is used up and for an
    // emptied row.
    bool m_canDuiHuan = false;

    const ItemDef* RewardTtemdef() const { return m_rewardTtemdef; }
    const ItemDef* CostItemdef() const { return m_costItemdef; }
    // Points at the row's own member: a later Init changes the contents under the same address,
    // and UnInit makes the next call return null. A caller should therefore ask again instead of
    // keeping the pointer.
    const ProtoNetWorkMessage::operate_activity_prize* PrizeData() const {
        return m_hasPrize ? &m_prizeData : nullptr;
    }
    const ProtoNetWorkMessage::operate_activity_prize_data* ProgressData() const {
        return m_hasProgress ? &m_progressData : nullptr;
    }
    const ProtoNetWorkMessage::operate_activity& Activity() const { return m_activity; }

    void Init(const ProtoNetWorkMessage::operate_activity& act,
              const ProtoNetWorkMessage::operate_activity_prize& parm);
    void UnInit();
    void DuiHuanOnClick();

protected:
    void OnCreate() override;

private:
    static const Engine::ClassInfo<ActivityMallItem> s_class;
};

// The exchange count dialog of one mall row.
class DaiBiDuiHuanPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Label> m_name;
    Engine::Ref<Engine::UI::Label> m_info;
    Engine::Ref<Engine::UI::Label> m_level;
    Engine::Ref<Engine::UI::Label> m_num;
    Engine::Ref<Engine::UI::Sprite> m_icon;
    Engine::Ref<Engine::UI::Sprite> m_qua;
    Engine::Ref<Engine::UI::Button> m_maxBtn;
    Engine::Ref<Engine::UI::Label> m_countLabel;
    Engine::Ref<Engine::UI::Label> m_canDuiHuanCountLabel;
    Engine::Ref<Engine::UI::Label> m_allCostCountLabel;
    Engine::Ref<Engine::UI::Sprite> m_priceTypeSprite;
    Engine::Ref<Engine::UI::InputField> m_input;
    Engine::Ref<Engine::UI::Button> m_add;
    Engine::Ref<Engine::UI::Button> m_sub;
    Engine::Ref<Engine::UI::Button> m_buy;
    Engine::Ref<Engine::UI::Label> m_inputRangeLabel;
    std::int32_t m_count = 1;
    Engine::Ref<Engine::UI::Label> m_value;
    std::string m_duiHuanStr;
    Engine::Ref<ActivityMallItem> m_data;
    ProtoNetWorkMessage::operate_activity m_currentActivity;
    // Noted once in SetData, unlike m_maxCount(), which counts the bag on each call. The price
    // below is for a single exchange and is 0 when the prize has no cost.
    std::int64_t m_haveCostItemCount = 0;
    std::int32_t m_needCostItemCount = 0;
    // The item last opened in the tips, made anew from the reward's id at each OnClickProp.
    std::shared_ptr<Item> m_propItem;
    // The goods list the dialog opens over: put away while it shows, so that no row lies under the
    // dialog's face or takes a tap through it.
    Engine::Ref<Engine::SceneObject> m_covered;

    // Times the chosen row may still be exchanged.
    std::int32_t CanGetLimitCount() const;
    // The largest count the dialog offers: what the owned tokens pay for (at least 1), at most
    // the times left.
    std::int32_t m_maxCount() const;

    void SetData(const ProtoNetWorkMessage::operate_activity* act, ActivityMallItem* data);
    void BuyButton(bool b);
    void ShowNumber();
    void MaxBtnCallBack();
    void AddCount();
    void SubCount();
    void OnChange();
    void Submit();
    void OnClickProp();
    void DuiHuanBtnCallBack();
    void CloseCallBack();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shared by OnChange and Submit, so typing and confirming follow the same range rules.
    void TypedCount();
    void SetCount(std::int32_t count);

    static const Engine::ClassInfo<DaiBiDuiHuanPanel> s_class;
};
