/*
 * Opens the new-item prompt for the hooks below and passes each offer to the control in the
 * layout. Offers arrive through SetItem or SetSkill and go straight to Forward once the control is
 * known; until then they wait in m_queue, which OnStart empties when the layout is built. Hide
 * drops both the waiting offers and the control's own.
 */
#include "items/tips/UIEquipmentTips.h"

#include "config/SkillDefManager.h"
#include "helpers/GameHelpers.h"
#include "items/ItemHooks.h"
#include "items/tips/UIEquipmentTipsControl.h"
#include "platform/ClassRegistry.h"
#include "platform/SceneObject.h"
#include "ui/framework/UIManager.h"
#include "world/combat/MainCharacterSkills.h"
#include "world/player/PlayerData.h"
#include "world/units/UnitHooks.h"

ORRIN_CLASS(UIEquipmentTips, "UIEquipmentTips");

UIEquipmentTipsControl* UIEquipmentTips::control() const {
    return m_control.Get();
}

void UIEquipmentTips::OnStart() {
    LoadLayout(Name, Name, [this](bool ok, Engine::SceneObject* built) {
        if (!ok || !built)
            return;
        m_control = built->GetComponentInChildren<UIEquipmentTipsControl>(true);
        if (!m_control)
            return;
        // m_control is set by now, so Forward reaches it. The list is swapped out first, so
        // nothing that touches m_queue during the loop can disturb the iteration.
        std::vector<Prompt> waiting;
        waiting.swap(m_queue);
        for (const Prompt& prompt : waiting)
            Forward(prompt);
    });
}

void UIEquipmentTips::Show() {
    UIPanelBase::Show();
    if (UIRootInstrance* root = UIRootInstrance::instance())
        root->JoinPanel(sceneObject(), eAnchorType::BottomRight, true);
}

void UIEquipmentTips::Hide() {
    UIPanelBase::Hide();
    if (UIEquipmentTipsControl* c = control())
        c->Clear();
    m_queue.clear();
}

void UIEquipmentTips::SetItem(std::shared_ptr<Item> o, std::shared_ptr<Item> n, std::int32_t skillId) {
    Prompt prompt{std::move(o), std::move(n), skillId, false};
    if (control())
        Forward(prompt);
    else
        m_queue.push_back(std::move(prompt));
}

void UIEquipmentTips::SetSkill(std::shared_ptr<Item> item) {
    if (!item)
        return;
    Prompt prompt{nullptr, std::move(item), 0, true};
    if (control())
        Forward(prompt);
    else
        m_queue.push_back(std::move(prompt));
}

// Equipment passes through as it is. A book is resolved here rather than when it was queued, so
// the skills are those usable at the time of handing over.
void UIEquipmentTips::Forward(const Prompt& prompt) {
    UIEquipmentTipsControl* c = control();
    if (!c)
        return;
    if (!prompt.skill) {
        c->SetData(prompt.oldItem, prompt.item, prompt.skillId);
        return;
    }
    MainCharacterSkills* skills = GameHelpers::playerData().m_skill;
    if (!skills || !prompt.item)
        return;
    // Each usable skill is offered with the same book. The first is shown or queued at once, and
    // the control then drops the others because that book's item id is already present.
    for (Skill* skill : skills->CanUseSkillBookList(*prompt.item)) {
        if (!skill)
            continue;
        const std::int32_t id = skill->GetInfo().m_id;
        c->SetData(prompt.item, SkillDefManagerInstance::instance().GetDataByID(id), id);
    }
}

// Skill id 0 marks a plain item offer, which keeps the control off its skill branches. If the
// panel can't be opened, the offer is dropped.
ORRIN_REGISTER {
    ItemHooks::OfferEquipment().Set([](std::shared_ptr<Item> worn, std::shared_ptr<Item> item) {
        if (UIEquipmentTips* tips =
                UIManager::instance().OpenUI<UIEquipmentTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->SetItem(std::move(worn), std::move(item), 0);
    });
    ItemHooks::OfferSkillBook().Set([](std::shared_ptr<Item> item) {
        if (UIEquipmentTips* tips =
                UIManager::instance().OpenUI<UIEquipmentTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->SetSkill(std::move(item));
    });
}

ORRIN_REGISTER {
    UnitHooks::PromptItem().Set([](const std::shared_ptr<Item>& worn, const std::shared_ptr<Item>& item) {
        if (UIEquipmentTips* tips =
                UIManager::instance().OpenUI<UIEquipmentTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->SetItem(worn, item, 0);
    });
    UnitHooks::PromptSkillBook().Set([](const std::shared_ptr<Item>& book) {
        if (UIEquipmentTips* tips =
                UIManager::instance().OpenUI<UIEquipmentTips>(ePanelShowStyle::Nomal, EUICameraType::Normal))
            tips->SetSkill(book);
    });
}
