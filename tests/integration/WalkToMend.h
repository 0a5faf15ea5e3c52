#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UICarriage", "", "colour", "Carriage/CarriageGrid/Carriage1", "both"},
    {"UICarriage", "", "colour", "Carriage/CarriageGrid/Carriage2", "both"},
    {"UIChat", "", "background", "", "unsteady"},
    {"UICimelia", "", "contrast", "LeftBtnGrid/BtnItem/Label", "both"},
    {"UIFightSoul", "Content/Tabs/Tab3", "contrast", "Content/Compose/Right/Rows/Grid/Row/Count", "both"},
    {"UIForge", "Forge/Tabs/FourInages", "one page", "its tab does not show the page UIFourInages(Clone)", "both"},
    {"UIForge", "Forge/Tabs/Rune", "over and under", "Forge/RuneControl/UIRuneControl/Main/Runes/Circle/4/Level", "both"},
    {"UILottery", "", "contrast", "Tabs/CreditShop/Label", "both"},
    {"UILottery", "", "contrast", "Tabs/Inventory/Label", "both"},
    {"UILottery", "Tabs/Inventory", "contrast", "Tabs/Lottery/Label", "both"},
    {"UILotteryAward", "", "drawn beneath", "Content/Prizes/Grid/Cell/Icon", "both"},
    {"UILotteryAward", "", "inside", "Content/Again/Cost", "both"},
    {"UIMain", "", "anchors", "Anchor(BottomRight)/RightButtons", "2340x1080"},
    {"UIMain", "", "anchors", "Anchor(TopLeft)/MinChat", "2340x1080"},
    {"UIMain", "", "anchors", "Anchor(TopLeft)/Mission_Party", "2340x1080"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Rebirth", "one page", "its tab does not show the page RebirthPanel(Clone)", "both"},
    {"UIMainCharacter", "Right/Tabs/Scroll/TianFu", "one page", "its tab does not show the page UITianFu(Clone)", "both"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Title", "background", "", "unsteady"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Rebirth", "contrast", "Right/RebirthPanel/Rebirth/Cost", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/TianFu", "drawn beneath", "Right/Wing", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/TianFu", "drawn beneath", "Right/Wing/Name", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/TianFu", "inside", "Right/UITianFu/RightContent/BtnGrid/BtnChange", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/TianFu", "words", "Right/UITianFu/center/group1/studyNumLabel", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/TianFu", "words", "Right/UITianFu/center/group2/studyNumLabel", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/TianFu", "words", "Right/UITianFu/center/group3/studyNumLabel", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Title", "background", "", "unsteady"},
    {"UIMap", "", "contrast", "CurrentMapObj/Map/MainFlag/Pos", "both"},
    {"UIMap", "", "contrast", "CurrentMapObj/Map/Trans0/Label", "both"},
    {"UINPCTalk", "", "drawn beneath", "Func/TopLeft/Npc_Transfer", "both"},
    {"UINPCTalk", "", "drawn beneath", "Talk", "both"},
    {"UIOpenServerBiPinActivity", "", "inside", "RightContent/AllPk/Prize/Grid/200/NameType", "2340x1080"},
    {"UIRewardActivity", "Tabs/Tab5", "inside", "Panels/Ranking/Countdown/Time", "unsteady"},
    {"UIRewardActivity", "Tabs/Tab5", "inside", "Panels/Ranking/Prizes/Grid/Row/Rewards/Reward0/Count", "2340x1080"},
    {"UIShop", "Right/Sell", "words", "Left/Scroll/Grid/0/Tick", "both"},
    {"UISocial/Friend/AddFriend", "from UISocial's 添加好友", "over and under", "Friend/AddFriend", "both"},
    {"UISpecialRing", "", "contrast", "LeftBtnScrollView/LeftBtnGrid/BtnItem/Label", "both"},
    {"UISpecialRing", "", "inside", "LeftBtnScrollView/LeftBtnGrid/BtnItem", "both"},
    {"UISystem", "", "words", "Pages/Base/RoleId", "both"},
    {"UISystem", "Tabs/Other", "words", "Pages/Other/RoleId", "both"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9010", "background", "", "unsteady"},
    {"UITimeLimitActivity", "Tabs/Grid/Tab9010", "text over text", "Pages/GoldDrawActivityPanel/DaZhuanPan/Scroll", "both"},
    {"UIVipPrepaid", "", "over and under", "Privilege/Detail/Gift/R0/Count", "both"},
    {"UIWorldBoss", "LeftTabs/TabList/Grid/LeaderBossButton", "inside", "RightContent/LeaderBoss/CenterInfos/LeaderBossScrollView/LeaderBossGrid/LeaderBossNode", "both"},
    {"UIWorldBoss", "LeftTabs/TabList/Grid/TianFuBossButton", "background", "", "unsteady"},
};
// clang-format on

}  // namespace walk
