// The tips' button records: which buttons an item gets for the show type, their labels and actions.

#include "helpers/GameHelpers.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/GoodsTipsManager.h"
#include "world/auto/ui/UIExpBallPanel.h"

namespace {

using ItemPtr = GoodsTipsManager::ItemPtr;
using S = eShowGoodTipsType;

GoodsTipsManager& Manager() {
    return GoodsTipsManager::instance();
}

// An OnClick that calls the manager's action with the item tapped.
std::function<void(const ItemPtr&)> Action(void (GoodsTipsManager::*action)(const ItemPtr&)) {
    // Captures only the member pointer; the manager is looked up on each tap.
    return [action](const ItemPtr& item) { (Manager().*action)(item); };
}

// With a null action OnClick keeps its default, which lets callers attach a different callback or
// show a label without an action.
GoodsTipsBtn Button(std::string code, int label, void (GoodsTipsManager::*action)(const ItemPtr&)) {
    GoodsTipsBtn btn;
    btn.type = std::move(code);
    btn.BtnName = GameHelpers::Language(label);
    if (action)
        btn.OnClick = Action(action);
    return btn;
}

}  // namespace

// Turns the item's codes into buttons one by one, so a repeated code gives a repeated button and
// an unknown code gives none. The result can be an empty list instead of nullopt: an item whose
// only code is "1" yields one under SHOW_WHGET.
std::optional<std::vector<GoodsTipsBtn>> GoodsTipsManager::GetIetmBtnState(const ItemPtr& item) {
    if (!item || item->ShowType().empty())
        return std::nullopt;
    // Read from the shared static, so the control must have stored the show type before a view
    // asks for buttons.
    const S style = GoodsTipsControl::m_CurrentStyle;
    std::vector<GoodsTipsBtn> list;
    for (const std::string& code : item->ShowType()) {
        if (code == "1") {
            // Only worn and bag tips get this button, labelled 800012 for worn and 800011 for bag
            // items.
            if (style != S::SHOW_EQUIP && style != S::SHOW_PACKAGE)
                continue;
            GoodsTipsBtn btn = Button(code, style == S::SHOW_EQUIP ? 800012 : 800011, nullptr);
            // Uses BtnUseItem instead of OnClick because the action also needs the show type and a
            // second item.
            btn.BtnUseItem = [](S s, const ItemPtr& it, const ItemPtr& worn) {
                Manager().UseBtnCallBack(s, it, worn);
            };
            list.push_back(std::move(btn));
        } else if (code == "2") {
            list.push_back(Button(code, 800023, &GoodsTipsManager::UseCallBack));
        } else if (code == "3") {
            list.push_back(Button(code, 800024, &GoodsTipsManager::UseTenBtnCallBack));
        } else if (code == "4") {
            list.push_back(Button(code, 800025, &GoodsTipsManager::JoinOneCallBack));
        } else if (code == "5") {
            // Codes 5 and 6 run the same action and differ only in label.
            list.push_back(Button(code, 800026, &GoodsTipsManager::ShowBtnCallBack));
        } else if (code == "6") {
            list.push_back(Button(code, 800027, &GoodsTipsManager::ShowBtnCallBack));
        } else if (code == "7") {
            if (style != S::SHOW_EQUIP)
                list.push_back(Button(code, 800028, &GoodsTipsManager::RecaverBtnCallBack));
        } else if (code == "8") {
            if (style != S::SHOW_EQUIP)
                list.push_back(Button(code, 800029, &GoodsTipsManager::SellBtnCallBack));
        } else if (code == "9") {
            if (style == S::SHOW_EQUIP)
                continue;
            // A full ball opens the exp-ball window on this item; one still filling has no action.
            const bool full = item->LuckValue() >= item->Param2();
            // Building the list has a side effect: the shared selection is set here, before any
            // tap, and a ball still filling clears it. With Param2 at 1000, a LuckValue of 1000
            // counts as full and 999 does not.
            ExpBallPanel::m_SelectedItem = full ? item : nullptr;
            list.push_back(Button(code, 80044, full ? &GoodsTipsManager::GoToExpBall : nullptr));
        } else if (code == "10") {
            list.push_back(Button(code, 60103, &GoodsTipsManager::GoToOpen));
        } else if (code == "11") {
            list.push_back(Button(code, 30046, &GoodsTipsManager::JoinTwoCallBack));
        } else if (code == "12") {
            list.push_back(Button(code, 1011528, &GoodsTipsManager::JoinThreeCallBack));
        }
    }
    return list;
}

GoodsTipsBtn GoodsTipsManager::ShowWhputList() {
    const S style = GoodsTipsControl::m_CurrentStyle;
    // Any show type other than these two still gets the labelled button, but with no action.
    return Button("", 800031,
                  style == S::SHOW_WHPUT        ? &GoodsTipsManager::PutBtnCallBack
                  : style == S::SHOW_GUILDWHPUT ? &GoodsTipsManager::GuildPutBtnCallBack
                                                : nullptr);
}

// Takes the show type as an argument instead of reading the shared static, so the caller decides
// which house the button serves. Types without a case keep the null action and get a button that
// does nothing.
GoodsTipsBtn GoodsTipsManager::ShowWhegtList(eShowGoodTipsType curstyle) {
    void (GoodsTipsManager::*action)(const ItemPtr&) = nullptr;
    switch (curstyle) {
        case S::SHOW_WHGET:
            action = &GoodsTipsManager::GetBtnCallBack;
            break;
        case S::SHOW_GUILDWHGET:
            action = &GoodsTipsManager::GuildGetBtnCallBack;
            break;
        case S::SHOW_LOTTERYWHGET:
            action = &GoodsTipsManager::LotteryBtnCallBack;
            break;
        case S::SHOW_WHDEL:
            action = &GoodsTipsManager::GuildDelBtnCallBack;
            break;
        case S::SHOW_GOLDEGG:
            action = &GoodsTipsManager::GoldEggBtnCallBack;
            break;
        case S::SHOW_SPECIALLOTTERY:
            action = &GoodsTipsManager::SpecialLotteryBtnCallBack;
            break;
        default:
            break;
    }
    return Button("", 800032, action);
}

GoodsTipsBtn GoodsTipsManager::ShowShenQiBtn() {
    return Button("", 1011229, &GoodsTipsManager::OnShenQiGet);
}

std::vector<GoodsTipsBtn> GoodsTipsManager::GetExtraBtn(const ItemPtr& m_CurrentItem) {
    // A null item counts as not being code 10 and gets the ordinary type "1" with label 90006.
    const bool medal = m_CurrentItem && m_CurrentItem->Equipment() == 10;
    GoodsTipsBtn btn = Button(medal ? "5" : "1", medal ? 50016 : 90006, nullptr);
    // Fills OnClickExtra, not OnClick, because the forge also needs the command string handed over
    // at the tap.
    btn.OnClickExtra = [](const std::string& command, const ItemPtr& item) {
        Manager().OnClickGoToForge(command, item);
    };
    return {std::move(btn)};
}
