#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
    {"UIBagPanel", "PackagePanel/Tabs/Material", "one page", "PackagePanel/Tabs/Material", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/hunwubtn", "colour", "Content/HunWu/Tasks/Grid/Row", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/hunwubtn", "inside", "Content/HunWu/Buttons/B2/Icon", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/hunwubtn", "inside", "Content/HunWu/Tasks/Grid/Row", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/hunwubtn", "tap taken", "Content/HunWu/Buttons/B3/Icon", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/hunwubtn", "two states", "Content/HunWu/Buttons/B3/Icon", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/hunwubtn", "words", "Content/HunWu/Buttons/B1/Icon", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/hunwubtn", "words", "Content/HunWu/Buttons/B2/Icon", "2340x1080"},
    {"UIEquipHandbook", "Content/BtnGrid/hunwubtn", "words", "Content/HunWu/Buttons/B3/Icon", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/taozhuangbtn", "background", "", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/taozhuangbtn", "colour", "Content/TaoZhuang/UICollectPandect/EquipSuitScrollView/EquipSuitGrid/EquipSuitItem", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/taozhuangbtn", "contrast", "Content/TaoZhuang/LeftBtnScrollView/LeftBtnGrid/BtnItem/Label", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/taozhuangbtn", "inside", "Content/TaoZhuang/UICollectPandect/EquipSuitScrollView/EquipSuitGrid/EquipSuitItem", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/taozhuangbtn", "inside", "Content/TaoZhuang/UICollectPandect/bottomTitle/AttributeGrid/AttributeInfos", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/xunZhangbtn", "inside", "Content/Medal/Right/Grid/AttributeInfo/value", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/xunZhangbtn", "words", "Content/Medal/Right/Grid/AttributeInfo", "both"},
    {"UIEquipHandbook", "Content/BtnGrid/xunZhangbtn", "words", "Content/Medal/Right/Grid/AttributeInfo/value", "both"},
    {"UIGuild", "Find/Tabs/Search", "one page", "Find/Tabs/Search", "both"},
    {"UIMain", "", "inside", "TopRightButtons/Panel/Grid/ActivityTime/Time", "both"},
    {"UIMain", "arrival", "words", "TopRightButtons/Panel/Grid/ActivityTime", "unsteady"},
    {"UIMain", "notices", "text over text", "MinChat/View/Table/Line/Name", "both"},
    {"UIMain", "notices", "words", "MinChat/View/Table/Line/Name", "both"},
    {"UIMain@85", "", "inside", "TopRightButtons/Panel/Grid/ActivityTime/Time", "both"},
    {"UIMain@85", "arrival", "words", "TopRightButtons/Panel/Grid/ActivityTime", "unsteady"},
    {"UIMain@85", "notices", "text over text", "MinChat/View/Table/Line/Name", "both"},
    {"UIMain@85", "notices", "words", "MinChat/View/Table/Line/Name", "both"},
    {"UIMainCharacter", "Right/Tabs/Scroll/Fashion", "one page", "Right/FashionPanel/Fashion/Parts/1", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Fashion", "one page", "Right/FashionPanel/Fashion/Parts/1", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Rebirth", "one page", "Right/RebirthPanel/Pills/Buy1", "both"},
    {"UIMainCharacter@60", "Right/Tabs/Scroll/Rebirth", "one page", "Right/RebirthPanel/Pills/Buy2", "both"},
    {"UINpcFunc", "Text/Toggles/1", "over and under", "Text/Enter/Label", "both"},
    {"UIRankingList/Menu", "from a ranking row", "over and under", "Menu/Background", "both"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Showcase/Prop3/Count", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Showcase/Prop4/Count", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Showcase/Prop6/Count", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "drawn beneath", "Draw/Showcase/Prop7/Count", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/Back", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/One", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/PreviewBtn", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/Ten", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "Draw/Twenty", "unsteady"},
    {"UISpecialLotteryPanel", "Draw/One", "tap taken", "PanelFrame/BtnClose", "unsteady"},
    {"UIWareHouse", "from UIBagPanel Top/WHouse", "one page", "All", "both"},
    {"UIWareHouse", "from UIBagPanel Top/WHouse", "one page", "Material", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "over and under", "WingCloth/Resolve", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/All", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Bag/Grid/Cell", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C1", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C10", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C11", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C12", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C2", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C3", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C4", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C5", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C6", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C7", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C8", "both"},
    {"UIWing/WingCloth/Resolve", "from 羽装's 分解", "words", "WingCloth/Resolve/Chosen/C9", "both"},
    {"UIWorldBoss", "LeftTabs/TabList/Grid/VIPBossButton", "words", "RightContent/VIPBoss/BottomInfos/cost", "both"},
};
// clang-format on

}  // namespace walk
