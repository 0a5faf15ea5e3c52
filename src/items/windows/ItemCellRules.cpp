/*
 * Decides how an item cell looks and what its marks say, from the item and the current player's
 * data. Worn equipment is compared by combat power, the result picks an arrow, and the arrow picks
 * the word beside it. The functions keep no state of their own: they read the player through
 * GameGlobalData on each call and write only to the widgets passed in. The bag unlock offer is
 * separate, and goes through a confirm dialog to a server request.
 */
#include "items/windows/ItemCellRules.h"

#include <algorithm>

#include "core/DebugHelper.h"
#include "core/GameGlobalData.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UIHelper.h"
#include "items/model/Item.h"
#include "items/store/EquipMents.h"
#include "items/store/ItemManager.h"
#include "net/MapServer.h"
#include "platform/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"
#include "protocol/block_16xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

namespace ItemCellRules {

namespace {

// This and the next value are use types that CannotUse refuses while the player's league name is
// empty.
constexpr int kAcrossCloudArrow = 15;
constexpr int kGuildExchange = 29;
// This and kRingCode are equipment codes for parts worn on two sides; CompareWithWorn looks up
// their left and right pieces by EquipPart instead of by the code itself.
constexpr int kBraceletCode = 8;
constexpr int kRingCode = 9;
constexpr int kBetterWord = 1094200;
constexpr int kWorseWord = 1094201;

}  // namespace

// Most cells have none, so a plain look among the siblings rather than a path that must be there.
Engine::UI::Label* MarkWordOf(const Engine::UI::Sprite& mark) {
    Engine::Transform* parent = mark.transform()->parent();
    if (!parent)
        return nullptr;
    // Only direct children of the mark's parent are searched, and the first one with the name
    // decides, even if it carries no label.
    for (Engine::Transform* child : parent->children())
        if (child->sceneObject()->name() == "MarkWord")
            return child->sceneObject()->GetComponent<Engine::UI::Label>();
    return nullptr;
}

namespace {

WornCompare Against(std::int32_t power, std::int32_t worn) {
    return power > worn ? WornCompare::Better : power == worn ? WornCompare::Equal : WornCompare::Worse;
}

}  // namespace

bool NotForPlayer(const Item& item) {
    const GamePlayerInfo& info = GameGlobalData::instance().playerData().m_info;
    // Career 0 and sex 2 on an item mean that it suits everyone, so those values skip the
    // comparison.
    return (item.UseCareer() != 0 && item.UseCareer() != info.m_career) ||
           (item.UseSex() != 2 && item.UseSex() != info.m_sex);
}

bool CannotUse(const Item& item) {
    const PlayerData& player = GameGlobalData::instance().playerData();
    const GamePlayerInfo& info = player.m_info;
    if (info.m_level < item.UseLevel() || NotForPlayer(item) || player.m_zsLevel < item.ZsLevel())
        return true;
    // Reached only when level, career, sex and rebirth level all fit; other use types are usable
    // from here on.
    return (item.UseType() == kAcrossCloudArrow || item.UseType() == kGuildExchange) &&
           info.m_leagueName.empty();
}

std::string CountText(int number) {
    return number < 2 ? std::string() : std::to_string(number);
}

bool IsTwoSided(const Item& item) {
    return item.Equipment() == kRingCode || item.Equipment() == kBraceletCode;
}

WornCompare CompareWithWorn(const Item& item) {
    const EquipMents& worn = GameGlobalData::instance().playerData().m_equips;
    const std::int32_t power = item.Fighting();
    if (IsTwoSided(item)) {
        const bool ring = item.Equipment() == kRingCode;
        const auto left = worn.GetEquipMentItem(ring ? EquipPart::LeftRing : EquipPart::LeftBracelet);
        const auto right = worn.GetEquipMentItem(ring ? EquipPart::RightRing : EquipPart::RightBracelet);
        // One empty side is enough for `Free`, however strong the other piece is. This test also
        // has to come before the minimum below, which reads both pieces.
        if (!left || !right)
            return WornCompare::Free;
        // The weaker piece is the one worth replacing: a ring of 120 against worn rings of 100 and
        // 150 is compared with 100 and counts as Better.
        return Against(power, std::min(left->Fighting(), right->Fighting()));
    }
    const auto piece = worn.GetEquipMentItem(item.Equipment());
    return piece ? Against(power, piece->Fighting()) : WornCompare::Free;
}

bool IsUpgrade(const Item& item) {
    const WornCompare c = CompareWithWorn(item);
    return c == WornCompare::Better || (c == WornCompare::Free && !IsTwoSided(item));
}

void SetArrow(Engine::UI::Sprite& mark, const char* sprite) {
    SetArrow(mark, sprite, MarkWordOf(mark));
}

// Changes the sprite and the word but not whether the mark itself is shown. The word becomes
// visible only if the mark's own object is active at this moment, so a caller that shows the mark
// afterwards has to do it through ShowMark, which brings the word along.
void SetArrow(Engine::UI::Sprite& mark, const char* sprite, Engine::UI::Label* word) {
    // A null sprite means no arrow; it is turned into an empty name here because a std::string
    // cannot be built from a null pointer.
    const std::string name = sprite ? sprite : "";
    mark.set_spriteName(name);
    if (word) {
        // A bare arrow leaves a newcomer guessing: the word says better or worse than what is worn.
        word->set_text(name == kUpArrow     ? GameHelpers::Language(kBetterWord)
                       : name == kDownArrow ? GameHelpers::Language(kWorseWord)
                                            : std::string());
        word->sceneObject()->set_active(mark.sceneObject()->active() && !word->text().empty());
    }
}

void ShowMark(Engine::UI::Sprite* mark, bool shown) {
    if (mark)
        ShowMark(mark, shown, MarkWordOf(*mark));
}

void ShowMark(Engine::UI::Sprite* mark, bool shown, Engine::UI::Label* word) {
    if (!mark)
        return;
    mark->sceneObject()->set_active(shown);
    // A word without text stays hidden even when the mark is shown, so the text has to be set
    // before this call.
    if (word)
        word->sceneObject()->set_active(shown && !word->text().empty());
}

void OpenUpArrow(Engine::UI::Sprite& mark) {
    SetArrow(mark, kUpArrow);
    Engine::SceneObject* o = mark.sceneObject();
    // Cells are filled again and again, so the blink is added only once; a second tween would
    // drive the same alpha. A tween that already exists keeps its settings.
    if (!o->GetComponent<Engine::UI::TweenAlpha>()) {
        Engine::UI::TweenAlpha* blink = o->AddComponent<Engine::UI::TweenAlpha>();
        blink->from = 1;
        blink->to = 0;
        blink->set_style(Engine::UI::Tweener::Style::Loop);
        blink->set_enabled(true);
    }
    // Comes after SetArrow, which may have left the word hidden because the mark was still
    // inactive.
    ShowMark(&mark, true);
}

void OfferBagUnlock(int fullText) {
    const ItemManager& bag = GameGlobalData::instance().playerData().m_items;
    const std::int32_t cells = bag.CurGridNum();
    if (cells >= GameHelpers::MAX_PACKAGE) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::GetLanguageString(fullText));
        return;
    }
    GameHelpers& helpers = GameHelpers::instance();
    const std::vector<std::int32_t>& gold = helpers.openBagGold();
    const std::vector<std::int32_t>& levels = helpers.openBagLv();
    // One price and level per five cells beyond the first 50: a smaller bag or shorter lists have
    // nothing to offer.
    const int step = (cells - 50) / 5;
    // With 60 cells the step is 2, the third entry of both lists. The separate test for fewer than
    // 50 is needed because integer division rounds toward zero: 47 cells would give -3 / 5 = 0 and
    // pass as the first step. A smaller bag could even give a negative index.
    if (cells < 50 || step >= static_cast<int>(gold.size()) || step >= static_cast<int>(levels.size())) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::RunningLog,
                                  "no bag unlock price for " + std::to_string(cells) + " cells");
        return;
    }
    const std::int32_t price = gold[static_cast<std::size_t>(step)];
    const std::int32_t level = levels[static_cast<std::size_t>(step)];
    UICommonHint* hint = UIManager::instance().OpenUI<UICommonHint>();
    if (!hint)
        return;
    // The confirm handler keeps its own copies of price and level, since it runs after this
    // function has returned.
    hint->SetHint(
        HintType::Both | HintType::Text, Format(GameHelpers::Language(902301), price, level),
        UIHelper::GetCancalWord(), [] { UIManager::instance().CloseUI<UICommonHint>(); },
        UIHelper::GetOkWord(),
        [price, level] {
            UIManager::instance().CloseUI<UICommonHint>();
            // The player is read anew when the dialog is confirmed, so level and gold are those of
            // that moment and not of when the offer opened.
            const PlayerData& player = GameGlobalData::instance().playerData();
            // Refuses only when both fall short: a player who has reached the level goes on
            // without the gold, and one below it goes on with enough gold.
            if (player.m_info.m_level < level && player.m_gold < price) {
                UIHelper::ShowNoGold();
                return;
            }
            const ProtoNetWorkMessage::c2gs_open_bag request;
            MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_open_bag);
        });
}

void MarkUpgradeOnly(Engine::UI::Sprite* mark, const Item& item) {
    if (!mark || NotForPlayer(item))
        return;
    if (IsUpgrade(item))
        OpenUpArrow(*mark);
    else
        SetArrow(*mark, nullptr);
}

void ClearHouseCell(const HouseCellParts& cell) {
    if (cell.icon)
        cell.icon->set_spriteName("");
    if (cell.num)
        cell.num->set_text("");
    // The casts give the list one common element type, since sprites and labels are different
    // classes.
    for (Engine::UI::Widget* widget :
         {static_cast<Engine::UI::Widget*>(cell.qua), static_cast<Engine::UI::Widget*>(cell.mark),
          static_cast<Engine::UI::Widget*>(cell.markLab)})
        if (widget)
            widget->sceneObject()->set_active(false);
    // The loop above has already hidden the mark; this call is for the word beside it, which is a
    // separate object.
    ShowMark(cell.mark, false);
    for (Engine::SceneObject* object : {cell.mask, cell.bind})
        if (object)
            object->set_active(false);
    if (cell.icon) {
        Engine::UI::EventListener* listener = Engine::UI::EventListener::Get(cell.icon->sceneObject());
        // Cells are reused, so handlers left here would still act for the item that was shown
        // before.
        listener->onClick = nullptr;
        listener->onDrag = nullptr;
        listener->onPress = nullptr;
    }
}

}  // namespace ItemCellRules
