/*
 * Decides which buttons an item's tips offer, giving each a code and a label but no action.
 * GetIetmBtnState turns the item's own codes into buttons according to the current show style,
 * while the other methods supply fixed buttons for particular views.
 */
#include "helpers/GameHelpers.h"
#include "items/tips/GoodsTipsControl.h"
#include "items/tips/GoodsTipsManager.h"

// The buttons' labels, codes and leave-out rules; their actions are bound where the item actions
// live.

namespace {

// The three callbacks stay empty, so a tap does nothing until they are bound.
GoodsTipsBtn Button(std::string type, std::int32_t label) {
    GoodsTipsBtn btn;
    btn.type = std::move(type);
    btn.BtnName = GameHelpers::Language(label);
    return btn;
}

}  // namespace

std::vector<GoodsTipsBtn> GoodsTipsManager::GetIetmBtnState(const Item& item) const {
    std::vector<GoodsTipsBtn> list;
    const eShowGoodTipsType style = GoodsTipsControl::m_CurrentStyle;
    const bool worn = style == eShowGoodTipsType::SHOW_EQUIP;
    // Buttons follow the order of the item's codes, and an unknown code is skipped.
    for (const std::string& code : item.ShowType()) {
        if (code == "1") {
            if (worn || style == eShowGoodTipsType::SHOW_PACKAGE)
                list.push_back(Button(code, worn ? 800012 : 800011));
        } else if (code == "2" || code == "3" || code == "4" || code == "5" || code == "6") {
            // The labels run in step with the codes: "2" gives 800023 and "6" gives 800027. Only
            // single digits get here, so stoi cannot fail.
            list.push_back(Button(code, 800023 + std::stoi(code) - 2));
        } else if (code == "7" || code == "8") {
            if (!worn)
                list.push_back(Button(code, code == "7" ? 800028 : 800029));
        } else if (code == "9") {
            if (!worn)
                list.push_back(Button(code, 80044));
        } else if (code == "10") {
            list.push_back(Button(code, 60103));
        } else if (code == "11") {
            list.push_back(Button(code, 30046));
        } else if (code == "12") {
            list.push_back(Button(code, 1011528));
        }
    }
    return list;
}

std::optional<GoodsTipsBtn> GoodsTipsManager::ShowWhputList() const {
    return Button("", 800031);
}

std::optional<GoodsTipsBtn> GoodsTipsManager::ShowWhegtList(eShowGoodTipsType) const {
    return Button("", 800032);
}

std::optional<GoodsTipsBtn> GoodsTipsManager::ShowShenQiBtn() const {
    return Button("", 1011229);
}

std::vector<GoodsTipsBtn> GoodsTipsManager::GetExtraBtn(const Item& item) const {
    // Here the type is the forge tab, not an item code.
    return {item.Equipment() == 10 ? Button("5", 50016) : Button("1", 90006)};
}
