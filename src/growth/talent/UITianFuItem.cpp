/*
 * Draws one talent cell of a chain and answers whether its talent is studied or can be studied
 * next. SetData binds a table row and its position; the state is then worked out on demand from
 * the group levels held by TianFuManager, so the cell stores no studied flag of its own. A click
 * publishes the cell itself through TianFu_Select, and TianFu_ShowEffect reaches every listening
 * cell, each comparing the id with its own.
 */
#include "growth/talent/UITianFuItem.h"

#include "config/tables/WingsTitlesFashion.h"
#include "growth/talent/TianFuManager.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "helpers/UICommonMethod.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/UIEventManager.h"
#include "ui/widgets/UISpriteEx.h"

const Engine::ClassInfo<UITianFuItem> UITianFuItem::s_class =
    Engine::ClassInfo<UITianFuItem>("UITianFuItem")
        .Field("m_icon", &UITianFuItem::m_icon)
        .Field("m_di", &UITianFuItem::m_di)
        .Field("m_lianxian", &UITianFuItem::m_lianxian)
        .Field("m_lianxian_di", &UITianFuItem::m_lianxian_di)
        .Field("m_effect", &UITianFuItem::m_effect)
        .Field("m_num", &UITianFuItem::m_num)
        .Method("OnClick", &UITianFuItem::OnClick);

namespace {

using UICommon::UICommonMethod;

constexpr int kChainNumber = 10035;

// The reference is taken by value and resolved only after the wait, so the routine does not hold a
// raw pointer across the 0.3 seconds.
Engine::Routine HideLater(Engine::Ref<Engine::SceneObject> effect) {
    co_await Engine::Seconds{0.3f};
    UICommonMethod::Hide(effect.Get());
}

}  // namespace

void UITianFuItem::OnCreate() {
    UIEM::instance().AddEvent(UIEventEnum::TianFu_ShowEffect, this, &UITianFuItem::ShowEffect);
}

void UITianFuItem::OnDestroy() {
    UIEM::instance().RemoveEvent(UIEventEnum::TianFu_ShowEffect, this, &UITianFuItem::ShowEffect);
}

std::int32_t UITianFuItem::Group() const {
    return m_data ? TianFuManager::PositionOf(m_data->m_giftGroup) : 0;
}

// A group's level is compared directly with talent ids: at level 3, ids 1 to 3 are studied and 4
// is not. An unbound cell has group 0 and stops before m_data is read.
bool UITianFuItem::IsStudy() const {
    const std::int32_t group = Group();
    return group != 0 && TianFuManager::instance().LevelOf(group) >= m_data->m_iD;
}

bool UITianFuItem::CanStudy() const {
    if (!m_data || IsStudy())
        return false;
    // The head of a chain needs no predecessor. Any other talent must be exactly one above the
    // level: at level 3 id 4 qualifies and id 5 does not. Cost is not considered here.
    if (m_index == 0)
        return true;
    return m_data->m_iD == TianFuManager::instance().LevelOf(Group()) + 1;
}

void UITianFuItem::SetData(const TalentDef* dataParm, std::int32_t indexNum) {
    m_data = dataParm;
    m_index = indexNum;
    if (!m_data)
        return;
    m_id = m_data->m_iD;
    // Named on the sprite itself: SetSprite's catch-all takes a UISpriteEx* and does nothing.
    if (UISpriteEx* icon = m_icon.Get())
        icon->set_spriteName(TianFuManager::GetIconByType(m_data->m_giftGroup));
    UICommonMethod::SetActive(m_icon.Get(), true);
    if (Engine::UI::Label* num = m_num.Get())
        num->set_text(Format(GameHelpers::Language(kChainNumber), m_data->m_giftNum));
    static const char* const kBacks[] = {"ui_common_talent_Bk_16", "ui_common_talent_Bk_14",
                                         "ui_common_talent_Bk_15"};
    // The second modulo keeps the index within 0 to 2 even for a negative type: 1 picks Bk_14, 2
    // picks Bk_15, 3 wraps to Bk_16, and -1 gives 2.
    UICommonMethod::SetSprite(m_di.Get(), kBacks[((m_data->m_giftGroup % 3) + 3) % 3]);
    const bool studied = IsStudy();
    // The first cell has nothing before it to link to, so both link pictures stay off at index 0.
    UICommonMethod::SetActive(m_lianxian.Get(), indexNum != 0 && studied);
    UICommonMethod::SetActive(m_lianxian_di.Get(), indexNum != 0);
    if (UISpriteEx* icon = m_icon.Get()) {
        if (studied)
            icon->SetNormal();
        else
            icon->SetGray();
    }
}

void UITianFuItem::Clear() {
    m_data = nullptr;
    m_index = -1;
    UICommonMethod::Hide(m_lianxian.Get());
    UICommonMethod::SetActive(m_icon.Get(), false);
}

void UITianFuItem::ShowEffect(std::int32_t id) {
    // Clear leaves m_id in place, so the m_data test is what keeps an emptied cell from answering
    // for its former talent.
    if (!m_data || id != m_id)
        return;
    // Hiding first makes the effect start over if it is still showing.
    UICommonMethod::Hide(m_effect.Get());
    UICommonMethod::Show(m_effect.Get());
    StartRoutine(HideLater(m_effect));
}

void UITianFuItem::OnClick() {
    UIEM::instance().OnEvent<UITianFuItem*>(UIEventEnum::TianFu_Select, this);
}
