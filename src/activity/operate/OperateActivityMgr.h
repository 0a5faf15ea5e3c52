#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleInstance.h"
#include "core/TimeTaskManager.h"
#include "helpers/DateTime.h"
#include "items/model/PropData.h"
#include "protocol/block_322xx.pb.h"

// The kinds of the server-configured activities.
enum class eOperateActivityType : std::int32_t {
    None = 0,
    DanChong = 1,
    XunLong = 2,
    DaiBiMall = 101,
    GoldDraw = 102,
    ShouChongTuanGou = 103,
    BuyGiftBag = 104,
    ShenMiShop = 105,
    XiaoFeiRank = 106,
    TianJiangBoss = 107,
    RechargeRank = 201,
    LeiJiChongZhi = 202,
    LeiJiXiaoFei = 203,
    MoreExp = 204,
    GoldenEgg = 205,
    MoreDrop = 206,
    CollectLetter = 207,
    RechargeBack = 208,
    DrawCard = 209,
    XSLeiChong = 210,
    SpecialLottery = 211,
    DaBiaoPrize = 212,
    FuDai = 214,
    QuDaoLeiChong = 215,
    QuDaoCP = 216,
    HF_Activity_300 = 300,
    HF_Activity_301 = 301,
    HF_Activity_302 = 302,
    HF_Activity_303 = 303,
    HF_Activity_304 = 304,
    HF_Activity_305 = 305,
    HF_Activity_306 = 306,
    HF_Activity_307 = 307,
    HF_Activity_308 = 308,
    HF_Activity_309 = 309,
};

// One prize of an operate activity with its award items for the player's sex.
class OperateActivityDataBase {
public:
    ProtoNetWorkMessage::operate_activity m_activityDef;
    ProtoNetWorkMessage::operate_activity_prize m_prizeDef;
    bool m_hasPrizeDef = false;
    std::vector<PropData> m_props;

    void InitProp();
};

// The store of the server-configured activities: their definitions and the player's progress,
// filled by the hot-update module, and the one place that knows their date rules.
class OperateActivityMgr : public SingleInstance::SingleInstance<OperateActivityMgr> {
public:
    using Activity = ProtoNetWorkMessage::operate_activity;
    using PrizeData = ProtoNetWorkMessage::operate_activity_prize_data;

    static constexpr const char* kCore = "HotFix.HFOperateActivityMgr";

    OperateActivityMgr();

    TimeTaskManager::TaskPtr m_timeTask;
    DateTime serverDT;
    DateTime startDT;
    DateTime endDT;
    // Flags only the hot-update code reads and writes.
    bool m_readyReqData = false;
    bool m_goldDrawReq = false;
    bool isCanAdd = false;
    float lastReqTime = -5.0f;

    std::vector<Activity>& ActivityDefList() { return m_activityDefList; }
    std::vector<ProtoNetWorkMessage::operate_activity_data>& ActivityData() { return m_activityData; }

    const Activity* GetActivityById(std::int32_t actId) const;
    std::vector<Activity> GetOperateActivitysByType(eOperateActivityType etype) const;
    const ProtoNetWorkMessage::operate_activity_data* GetActivityDataById(std::int32_t activityId) const;
    const PrizeData* GetActivityPrizeProgressDataByID(std::int32_t activityId, std::int32_t prizeId) const;
    // A yyyymmdd number as midnight of that day; 1970-01-01 (logged) when it is no date.
    static DateTime GetDateTimeByInt(std::int32_t timeNum);
    // Server time lies from 00:00 of the start day through the end of the receive day.
    bool CheckInTime(const Activity* act, bool showNotice);
    // The level and VIP gates, then the claim period.
    bool CheckUnLockByActId(std::int32_t activityId, bool showNotice);

    // --- token mall ---
    const Activity* CurrentDaiBiMallAct() const;
    void set_CurrentDaiBiMallAct(const Activity* act);
    bool DaiBiMallIsOpen();
    bool HaveCanDuiHuanInDaiBiMall();
    const std::vector<std::int32_t>& DaiBiItemList() const { return m_daiBiItemList; }
    void CheckShowDaiBiMallPanel();

    // --- progress, written by the hot-update code ---
    void AddActivityData(const ProtoNetWorkMessage::operate_activity_data& actData);
    void UpdateTagActivityData(const ProtoNetWorkMessage::operate_activity_data& actData);
    void UpdateTagActPrizeData(std::int32_t activityId, const std::vector<PrizeData>& newPrizeData);

    // --- requests and receivers ---
    void ReqData();
    void ReqOperate_activity_data();
    void ReqTakeReward(std::int32_t actId, std::int32_t prizeId, std::int32_t count);
    void RecData(const ProtoNetWorkMessage::gs2c_operate_activity_info& msg);
    void RecOperate_activity_data(const ProtoNetWorkMessage::gs2c_operate_activity_data& msg);
    void RecTakeReward(const ProtoNetWorkMessage::gs2c_operate_activity_reward& msg);

    // The refresh at 00:00:05 of the next server day; armed by the hot-update code.
    void AddUpdateActivitysTask();
    void RemoveTimeTask();
    void OnDestroy();

private:
    void OnDailyRefresh();

    std::vector<std::int32_t> m_daiBiItemList{8308057, 8308058};
    std::vector<Activity> m_activityDefList;
    std::vector<ProtoNetWorkMessage::operate_activity_data> m_activityData;
    // Kept by value: the definition list is rebuilt by every definitions message.
    Activity m_currentDaiBiMallAct;
    bool m_hasCurrentDaiBiMallAct = false;
};
