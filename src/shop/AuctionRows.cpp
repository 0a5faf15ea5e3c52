/*
 * Draws an item into the widgets of an auction row and opens the tips for it, keeping no state of
 * its own. The strengthen level is text in the item: it is parsed only to decide whether to show
 * it, and the original text is what appears.
 */
#include "shop/AuctionRows.h"

#include <memory>

#include "config/TableHelper.h"
#include "growth/wings/UIWingMgr.h"
#include "helpers/GameHelpers.h"
#include "items/model/Item.h"
#include "items/model/eShowGoodTipsType.h"
#include "items/tips/UIGoodsTips.h"
#include "items/tips/UIWingGoodsTips.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIManager.h"

namespace AuctionRows {

namespace {
// BrowseGoodItem.cpp repeats this value, so the two must change together.
constexpr std::int32_t kWingSuit = 12;

// Text that does not parse counts as level 0 and so shows no level.
int StrengthLevel(const Item& item) {
    std::int32_t level = 0;
    return TableHelper::TryParseInt32(item.StrongLevel(), level) ? level : 0;
}
}  // namespace

const char* CostIcon(std::int32_t costType) {
    return costType == 3 ? "ui_common_icon_jinbi" : "ui_common_icon_yuanbao";
}

std::string ColouredName(const Item& item) {
    std::string text = GameHelpers::instance().GetStringByQuality(item.Name(), item.Quality());
    // Added after the colouring call, so GetStringByQuality sees only the bare name. Level text 7
    // appends +7, while 0 appends nothing.
    if (StrengthLevel(item) >= 1)
        text += "+" + item.StrongLevel();
    return text;
}

void ShowItem(const Item& item, Engine::UI::Sprite* icon, Engine::UI::Sprite* quality,
              Engine::UI::Label* name, Engine::UI::Label* strength, Engine::UI::Sprite* strengthBg) {
    if (icon)
        icon->set_spriteName(item.Icon());
    if (quality)
        quality->set_spriteName(GameHelpers::instance().GetQualityIconName(item.Quality()));
    if (name)
        name->set_text(ColouredName(item));
    // Below level 1 the label is emptied rather than skipped, so a reused row loses its old level.
    if (strength)
        strength->set_text(StrengthLevel(item) >= 1 ? "+" + item.StrongLevel() : std::string());
    if (strengthBg)
        strengthBg->set_spriteName(GameHelpers::GetStrengthBgSprite(item));
}

void OpenTips(const std::shared_ptr<Item>& item, int tipsType, bool otherPlayer) {
    if (!item)
        return;
    UIManager& ui = UIManager::instance();
    if (item->GetItemType() == kWingSuit) {
        // Set before OpenUI, so the item is in place when the wing tips open.
        UIWingMgr::instance().m_curShowItem = item;
        if (UIWingGoodsTips* tips = ui.OpenUI<UIWingGoodsTips>(ePanelShowStyle::Nomal))
            tips->SetCommand("4");
        return;
    }
    if (UIGoodsTips* tips = ui.OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(static_cast<eShowGoodTipsType>(tipsType), item, otherPlayer);
}

}  // namespace AuctionRows
