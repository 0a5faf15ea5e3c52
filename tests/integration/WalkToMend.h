#pragma once

#include <vector>

#include "WalkManifest.h"

// What the walk finds that is not mended yet, by window, page, rule and widget. The list only
// shrinks: an entry the walk no longer finds fails the walk, so that it is struck off with its mend.
namespace walk {

// clang-format off
inline const std::vector<ToMend> kToMend = {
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
    {"UIForge", "Forge/Tabs/Rune", "one page", "Forge/RuneControl/UIRuneControl/Main/Runes/Slots/1", "both"},
    {"UIForge", "Forge/Tabs/Rune", "one page", "Forge/RuneControl/UIRuneControl/Main/Runes/Slots/2", "both"},
    {"UIForge", "Forge/Tabs/Rune", "one page", "Forge/RuneControl/UIRuneControl/Main/Runes/Slots/3", "both"},
    {"UIForge", "Forge/Tabs/Rune", "one page", "Forge/RuneControl/UIRuneControl/Main/Runes/Slots/4", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "inside", "Forge/UIFourInages/Left/Slots/3/Lock/Level", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "inside", "Forge/UIFourInages/Left/Slots/4/Lock/Level", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "inside", "Forge/UIFourInages/Right/Scroll/Grid/Template", "2340x1080"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/1", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/10", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/2", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/3", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/4", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/5", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/6", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/7", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/8", "both"},
    {"UIForge/Forge/UIFourInages(Clone)", "Forge/Tabs/FourInages", "words", "Forge/UIFourInages/Left/Parts/9", "both"},
    {"UIRuneStone", "RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/1", "one page", "RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/1", "both"},
    {"UIRuneStone", "RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/3", "one page", "RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/3", "both"},
    {"UIRuneStone", "RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/4", "one page", "RuneControl/UIRuneControl(Clone)/Main/Runes/Slots/4", "both"},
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
};
// clang-format on

}  // namespace walk
