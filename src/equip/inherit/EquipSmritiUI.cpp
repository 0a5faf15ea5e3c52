/*
 * Drives the inheritance page: two slots, a preview of the result, the price and the request to
 * the server. Clicking a slot opens the shared picker, which writes the choice to
 * EquipSmritiDataMgr and raises EquipSmritiUI; InitData answers that event by redrawing the slots
 * from the manager. That redraw also settles CurDef and m_isCan, which the send button relies on
 * later. A request leaves the items untouched; the reply handler changes them and raises the same
 * event again, so the page never edits the chosen pieces itself.
 */
#include "equip/inherit/EquipSmritiUI.h"

#include <optional>
#include <string>

#include "config/Strength_costDefManager.h"
#include "config/TableHelper.h"
#include "config/eConstDefine.h"
#include "equip/forge/ForgePages.h"
#include "equip/inherit/EquipSmritiDataMgr.h"
#include "equip/inherit/SmritiPackageUI.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "helpers/UIHelper.h"
#include "helpers/WidgetSet.h"
#include "items/tips/UIGoodsTips.h"
#include "items/windows/characterEquipItem.h"
#include "net/MapServer.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "protocol/block_17xxx.pb.h"
#include "ui/framework/UIEventManager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UICommonHint.h"
#include "world/player/PlayerData.h"

using UICommon::UICommonMethod;

const Engine::ClassInfo<EquipSmritiUI> EquipSmritiUI::s_class =
    Engine::ClassInfo<EquipSmritiUI>("EquipSmritiUI");

namespace {

// The forge loads the page on first use and shows and hides it as a whole.
[[maybe_unused]] const bool s_registered =
    ForgePages::Register(ForgePages::kSmriti, [] { return std::make_unique<ForgePage>(); });

constexpr int kCoinName = 80000001;

using WidgetSet::SetShown;

// A lookup that found nothing yields null here instead of a call through a null pointer.
template <class C>
Engine::SceneObject* ObjectOf(const Engine::Ref<C>& ref) {
    C* c = ref.Get();
    return c ? c->sceneObject() : nullptr;
}

// Compares ids, not pointers, against the list of worn pieces.
bool IsWorn(const Item& item) {
    for (const std::int64_t uuid : GameHelpers::instance().equipNum())
        if (uuid == item.ID())
            return true;
    return false;
}

// A one-button note whose button only closes it.
void Note(int hintType, int text) {
    UIManager& ui = UIManager::instance();
    if (UICommonHint* hint = ui.OpenUI<UICommonHint>(ePanelShowStyle::Nomal, EUICameraType::Normal))
        hint->SetHint(static_cast<HintType>(hintType), GameHelpers::Language(text),
                      GameHelpers::Language(70001), [] { UIManager::instance().CloseUI<UICommonHint>(); });
}

}  // namespace

// Quality 4, use level 60 and strengthen level 10 are joined as text to "46010" and parsed to
// 46010. Text beyond the 32-bit range gives no key, and callers must handle that.
std::optional<std::int32_t> EquipSmritiUI::CostKey(std::int32_t quality, std::int32_t useLevel,
                                                   std::int32_t strongLevel) {
    std::int32_t key = 0;
    if (!TableHelper::TryParseInt32(Format("{0}{1}{2}", quality, useLevel, strongLevel), key))
        return std::nullopt;
    return key;
}

void EquipSmritiUI::OnCreate() {
    Engine::SceneObject* self = sceneObject();
    const auto find = [self](const char* path) {
        return Engine::Ref<Engine::SceneObject>(UICommonMethod::FindGameObject(self, path));
    };
    m_ruleBtn = find("SmritiUI/RuleBtn");
    m_ruleTips = find("RuleTips");
    m_ruleClose = find("RuleTips/Common_Win_2/RuleClose");
    m_package = Engine::Ref<SmritiPackageUI>(
        UICommonMethod::FindComponent<SmritiPackageUI>(self, "SmritiPackageInfos"));
    m_before = find("SmritiUI/BeforeEquip");
    m_after = find("SmritiUI/AfterEquip");
    m_beforeAdd = find("SmritiUI/BeforeEquip/AddItem");
    m_afterAdd = find("SmritiUI/AfterEquip/AddItem");
    m_beforeCell = Engine::Ref<characterEquipItem>(
        UICommonMethod::FindComponent<characterEquipItem>(self, "SmritiUI/BeforeEquip/IconInfos"));
    m_afterCell = Engine::Ref<characterEquipItem>(
        UICommonMethod::FindComponent<characterEquipItem>(self, "SmritiUI/AfterEquip/IconInfos"));
    m_preview = find("SmritiUI/PreviewEquip/ItemPreview");
    m_previewCell = Engine::Ref<characterEquipItem>(UICommonMethod::FindComponent<characterEquipItem>(
        self, "SmritiUI/PreviewEquip/ItemPreview/IconInfos"));
    m_consume = Engine::Ref<Engine::UI::Label>(
        UICommonMethod::FindComponent<Engine::UI::Label>(self, "SmritiUI/ConsumeInfos/ConsumeNum"));
    m_own = Engine::Ref<Engine::UI::Label>(
        UICommonMethod::FindComponent<Engine::UI::Label>(self, "SmritiUI/ConsumeInfos/OwnNum"));
    m_smritiBtn = find("SmritiUI/SmritiBtn");
    m_effect = find("SmritiUI/ui_inherit");

    // Listeners can outlive the page, so each keeps a Ref and checks it at every click before
    // calling the handler.
    const Engine::Ref<EquipSmritiUI> me(this);
    const auto bind = [me](void (EquipSmritiUI::*handler)()) {
        return [me, handler](Engine::SceneObject*) {
            if (EquipSmritiUI* page = me.Get())
                (page->*handler)();
        };
    };
    UICommonMethod::SetUiEventListenerClick(m_ruleBtn.Get(), bind(&EquipSmritiUI::RuleBtnOnClick));
    UICommonMethod::SetUiEventListenerClick(m_ruleClose.Get(), bind(&EquipSmritiUI::RuleCloseOnClick));
    UICommonMethod::SetUiEventListenerClick(m_before.Get(), bind(&EquipSmritiUI::BeforeSmritiPackageOpen));
    UICommonMethod::SetUiEventListenerClick(m_after.Get(), bind(&EquipSmritiUI::AfterSmritiPackageOpen));
    UICommonMethod::SetUiEventListenerClick(m_preview.Get(), bind(&EquipSmritiUI::ItemPreviewOnClick));
    UICommonMethod::SetUiEventListenerClick(m_smritiBtn.Get(), bind(&EquipSmritiUI::SmritiBtnOnClick));
    SetShown(ObjectOf(m_package), false);
    SetShown(m_ruleTips.Get(), false);

    UIEventManager& ui = UIEM::instance();
    ui.AddEvent(UIEventEnum::EquipSmritiUI, this, &EquipSmritiUI::InitData);
    ui.AddEvent(UIEventEnum::EquipSmritiEffect, this, &EquipSmritiUI::SetEffect);
    m_subscribed = true;
}

void EquipSmritiUI::OnEnable() {
    // Redraws through the event rather than directly, so other listeners hear it as well; the
    // effect is hidden in case an earlier success left it showing.
    UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
    UIEM::instance().OnEvent(UIEventEnum::EquipSmritiEffect, false);
}

void EquipSmritiUI::OnDestroy() {
    if (m_subscribed) {
        UIEventManager& ui = UIEM::instance();
        ui.RemoveEvent(UIEventEnum::EquipSmritiUI, this, &EquipSmritiUI::InitData);
        ui.RemoveEvent(UIEventEnum::EquipSmritiEffect, this, &EquipSmritiUI::SetEffect);
    }
    m_subscribed = false;
}

void EquipSmritiUI::SetEffect(bool show) {
    SetShown(m_effect.Get(), show);
}

void EquipSmritiUI::RuleBtnOnClick() {
    SetShown(m_ruleTips.Get(), true);
}

void EquipSmritiUI::RuleCloseOnClick() {
    SetShown(m_ruleTips.Get(), false);
}

void EquipSmritiUI::InitData() {
    // Cleared first, so a redraw that ends without a valid pair leaves neither an old price row
    // nor an old permission behind.
    CurDef = nullptr;
    m_isCan = false;
    const std::string coinName = GameHelpers::Language(kCoinName);
    const std::int32_t bindCoin = GameHelpers::playerData().m_bindCoin;
    // This ×0 line stands whenever no price row is found below.
    UICommonMethod::SetLabel(m_consume.Get(), Format("{0} [FAD296]×0[-]", coinName));
    UICommonMethod::SetLabel(m_own.Get(), std::to_string(bindCoin));
    EquipSmritiDataMgr& data = EquipSmritiDataMgr::instance();
    // Held as copies, so the pieces outlive a change to the manager's choice made further down.
    const std::shared_ptr<Item> source = data.CurBeforeSmritiItem;
    const std::shared_ptr<Item> target = data.CurAfterSmritiItem;
    const auto hideTarget = [this] {
        SetShown(ObjectOf(m_afterCell), false);
        SetShown(m_preview.Get(), false);
        SetShown(m_afterAdd.Get(), true);
    };
    // Without a source the target slot is emptied on screen too, even if a target is still chosen,
    // since targets are judged against the source.
    if (!source) {
        SetShown(ObjectOf(m_beforeCell), false);
        SetShown(m_beforeAdd.Get(), true);
        hideTarget();
    } else {
        if (characterEquipItem* cell = m_beforeCell.Get())
            cell->SetData(source, false, false, false);
        SetShown(m_beforeAdd.Get(), false);
        if (!target) {
            hideTarget();
        } else {
            if (characterEquipItem* cell = m_afterCell.Get())
                cell->SetData(target, false, false, false);
            SetShown(m_afterAdd.Get(), false);
            SetShown(m_preview.Get(), true);
            // The price is the source's own: its quality, use level and strengthen level.
            if (const auto key = CostKey(source->Quality(), source->UseLevel(), source->Level()))
                CurDef = Strength_costDefManagerInstance::instance().GetDataByID(*key);
            // At a price of 500, holding 300 picks the e52c2c colour and holding 500 the FAD296
            // one.
            if (CurDef)
                UICommonMethod::SetLabel(
                    m_consume.Get(),
                    Format(bindCoin < CurDef->m_gold_coin ? "{0} [e52c2c]×{1}[-]" : "{0} [FAD296]×{1}[-]",
                           coinName, CurDef->m_gold_coin));
            // The same conditions the candidate filter applies, tested again because either piece
            // may have changed since it was picked.
            m_isCan = source->Level() >= 1 && target->Level() == 0 &&
                      target->Quality() >= source->Quality() && target->UseLevel() >= source->UseLevel();
            // A source at level 0 beside a strengthened target is how a pair looks once the
            // strengthening has moved across, and that pair stays on view with the button off. Any
            // other unfit pair, such as a new source of higher quality than the target, loses its
            // target. The event then redraws without one, so this branch is not entered again.
            if (!m_isCan && (source->Level() != 0 || target->Level() < 1)) {
                data.CurAfterSmritiItem = nullptr;
                UIEM::instance().OnEvent(UIEventEnum::EquipSmritiUI);
                return;
            }
        }
    }
    if (Engine::SceneObject* button = m_smritiBtn.Get())
        if (auto* b = button->GetComponent<Engine::UI::Button>())
            b->set_isEnabled(m_isCan);
    // The preview is rebuilt only for a valid pair; after an inheritance the earlier one stays.
    if (m_isCan)
        PreviewItemInfos();
}

void EquipSmritiUI::PreviewItemInfos() {
    EquipSmritiDataMgr& data = EquipSmritiDataMgr::instance();
    const std::shared_ptr<Item> source = data.CurBeforeSmritiItem;
    const std::shared_ptr<Item> target = data.CurAfterSmritiItem;
    if (!source || !target)
        return;
    // A fresh item of the target's kind is built, so the previewed strengthening never touches the
    // real target.
    auto preview = std::make_shared<Item>(target->ItemID());
    preview->set_Bind(0);
    preview->set_LuckValue(target->LuckValue());
    // The target's own row, at the strengthen level it is about to take.
    const auto key = CostKey(target->Quality(), target->UseLevel(), source->Level());
    // For a 5/70 target and a level 10 source the key is 57010, while the price in InitData is
    // looked up under the source's own numbers. A key that does not fit is passed as 0.
    preview->PreviewBaseStrongAttribute(key.value_or(0), source->Level());
    m_PreviewItem = preview;
    if (characterEquipItem* cell = m_previewCell.Get())
        cell->SetData(m_PreviewItem, false, false, false);
}

void EquipSmritiUI::ItemPreviewOnClick() {
    // Nothing has been previewed until the first valid pair.
    if (!m_PreviewItem)
        return;
    if (UIGoodsTips* tips = UIManager::instance().OpenUI<UIGoodsTips>())
        tips->ShowGoodsTips(eShowGoodTipsType::SHOW_SMRITIPREVIEW, m_PreviewItem, true);
}

void EquipSmritiUI::BeforeSmritiPackageOpen() {
    // The list is fetched here only to see whether it is empty; the picker fetches its own.
    if (EquipSmritiDataMgr::instance().GetEquipItems(EquipSmritiType::BeforeSmriti).empty()) {
        Note(38, 304502005);
        return;
    }
    if (SmritiPackageUI* picker = m_package.Get()) {
        SetShown(picker->sceneObject(), true);
        picker->InitData(EquipSmritiType::BeforeSmriti);
    }
}

void EquipSmritiUI::AfterSmritiPackageOpen() {
    EquipSmritiDataMgr& data = EquipSmritiDataMgr::instance();
    // A source at level 0 can still be in the slot after an inheritance and has nothing to give,
    // so it is turned away like an empty slot.
    if (!data.CurBeforeSmritiItem || data.CurBeforeSmritiItem->Level() == 0) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(304502006));
        return;
    }
    if (data.GetEquipItems(EquipSmritiType::AfterSmriti).empty()) {
        Note(36, 304502007);
        return;
    }
    if (SmritiPackageUI* picker = m_package.Get()) {
        SetShown(picker->sceneObject(), true);
        picker->InitData(EquipSmritiType::AfterSmriti);
    }
}

void EquipSmritiUI::SmritiBtnOnClick() {
    // Hides the effect of an earlier success before a new attempt.
    UIEM::instance().OnEvent(UIEventEnum::EquipSmritiEffect, false);
    EquipSmritiDataMgr& data = EquipSmritiDataMgr::instance();
    const std::shared_ptr<Item> source = data.CurBeforeSmritiItem;
    const std::shared_ptr<Item> target = data.CurAfterSmritiItem;
    // The button is live only for a valid pair.
    if (!m_isCan || !source || !target)
        return;
    // Read afresh, since the coins may have changed after the last redraw.
    const std::int32_t bindCoin = GameHelpers::playerData().m_bindCoin;
    // With no price row the check is skipped, and the request goes out unpriced.
    if (CurDef && bindCoin < CurDef->m_gold_coin) {
        UIHelper::QuickToBuy(GameHelpers::GetConstInt(eConstDefine::CoinSupplement),
                             Format(GameHelpers::Language(300001008), GameHelpers::Language(kCoinName)),
                             CurDef->m_gold_coin, bindCoin);
        return;
    }
    ProtoNetWorkMessage::c2gs_equip_smriti request;
    // 2 marks a worn piece and 1 a carried one.
    request.set_src_index(IsWorn(*source) ? 2 : 1);
    request.set_src_equip_id(source->ID());
    request.set_dest_index(IsWorn(*target) ? 2 : 1);
    request.set_dest_equip_id(target->ID());
    // Queued before sending, one entry per request even without a price, because replies are
    // matched to entries by order alone.
    data.Sent(CurDef ? std::optional<std::int32_t>(CurDef->m_gold_coin) : std::nullopt);
    MapServer::instance().Send(&request, ProtoNetWorkMessage::GameCode::cmd_c2gs_equip_smriti);
}
