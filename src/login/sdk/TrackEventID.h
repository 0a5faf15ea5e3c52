/*
 * Holds the text constants that name analytics events and parameters, so that senders can share
 * one spelling. They are character pointers, so compare them by content, not by address.
 */
#pragma once

// The fixed names of analytics events and of their parameters.
namespace TrackEventID {
inline constexpr const char* OnClickGuide = "新手引导";
// TrackGameSDKManager.cpp writes this text and that of FlyButtonClick as literals when it reports
// the fly button, so a change here does not reach that report.
inline constexpr const char* MainUI = "点击事件";
inline constexpr const char* QuickEquip = "立即装备";
inline constexpr const char* QuickSkill = "技能立即学习";
inline constexpr const char* AutoSkill = "技能立即设置";
inline constexpr const char* FlyButtonClick = "点击小飞鞋按钮";
inline constexpr const char* AutoFightClick = "点击自动战斗按钮";
inline constexpr const char* FirstPay = "首充";
inline constexpr const char* DailyPay = "每日充值";
inline constexpr const char* PayMainUIBtn = "PayMainUIBtn";
inline constexpr const char* PayRechargeBtn = "PayRechargeBtn";
inline constexpr const char* StartGameBtn = "开始游戏";
inline constexpr const char* StartBtn = "开始";
inline constexpr const char* CreatRoleBtn = "创建角色";
inline constexpr const char* StartPlayBtn = "开始征途";
inline constexpr const char* FirstScene = "进游戏后第一次闪屏";
inline constexpr const char* FirstloadResourceScene = "第一次闪屏后的加载界面";
inline constexpr const char* TR_startGame = "startGame";
inline constexpr const char* TR_loadComplete = "loadComplete";
// StartGuide and EndGuide send the two tutorial names as literals of their own; keep both places
// equal.
inline constexpr const char* TR_startTutorial = "startTutorial";
inline constexpr const char* TR_endTutorial = "endTutorial";
// The same text is also a literal once-key in CheckstartFTUE, where a new spelling would let the
// event go out again on a device that already sent it.
inline constexpr const char* TR_startFTUE = "startFTUE";
inline constexpr const char* TR_endFTUE = "endFTUE";
// The two-digit prefix keeps the steps in order under a plain text sort: 02_ sorts before 10_,
// while 2_ would sort after it.
inline constexpr const char* TR_RV_StartGame = "01_StartGame";
inline constexpr const char* TR_RV_CreateRole = "02_CreateRole";
inline constexpr const char* TR_RV_ChoiceRole = "03_ChoiceRole";
inline constexpr const char* TR_RV_ClickSetting = "04_ClickSetting";
inline constexpr const char* TR_RV_ClickRole = "05_ClickRole";
inline constexpr const char* TR_RV_ClickDuanZao = "06_ClickDuanZao";
inline constexpr const char* TR_RV_ClickBag = "07_ClickBag";
inline constexpr const char* TR_RV_ClickShop = "08_ClickShop";
inline constexpr const char* TR_RV_ClickShopItem = "09_ClickShopItem";
inline constexpr const char* TR_RV_ClickBuy = "10_ClickBuy";
inline constexpr const char* TR_RV_ClickUse = "11_ClickUse";
inline constexpr const char* TR_RV_LevelUp = "12_LevelUp";
inline constexpr const char* TR_RV_TranMap = "13_TranMap";
}  // namespace TrackEventID
