/*
 * Lists the ghosts that can be bought with copy points and sends the exchange request for the one
 * clicked. The panel filters the equipment table into m_configs once, then hands each cell a
 * pointer to its row, which the cell uses for display and for the purchase. The score label is fed
 * from outside through SetScore, whereas a cell reads the current score from the ghost manager
 * when clicked.
 */
#include "growth/ghost/moPanShopPanel.h"

#include <string>

#include "config/ItemDefManager.h"
#include "config/tables/SoulsArtifacts.h"
#include "growth/ghost/MoHunMgr.h"
#include "helpers/Format.h"
#include "helpers/GameHelpers.h"
#include "items/model/Prop.h"
#include "items/model/PropData.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/framework/UIEventManager.h"

const Engine::ClassInfo<moPanshopItemCell> moPanshopItemCell::s_class =
    Engine::ClassInfo<moPanshopItemCell>("moPanshopItemCell")
        .Field("m_prop", &moPanshopItemCell::m_prop)
        .Field("m_name", &moPanshopItemCell::m_name)
        .Field("m_cost", &moPanshopItemCell::m_cost)
        .Method("OnClickDuiHuan", &moPanshopItemCell::OnClickDuiHuan);

const Engine::ClassInfo<moPanShopPanel> moPanShopPanel::s_class =
    Engine::ClassInfo<moPanShopPanel>("moPanShopPanel")
        .Field("m_curJifen", &moPanShopPanel::m_curJifen)
        .Field("m_grid", &moPanShopPanel::m_grid)
        .Field("m_scroll", &moPanShopPanel::m_scroll)
        .Field("m_lists", &moPanShopPanel::m_lists)
        .Method("OnClickClose", &moPanShopPanel::OnClickClose);

void moPanshopItemCell::SetData(const GhostEquipmentDef* def) {
    // Stored before the null test, so that a cell given no row ignores clicks instead of selling
    // its previous good.
    m_def = def;
    if (!def)
        return;
    if (Prop* prop = m_prop.Get())
        prop->Set(PropData(def->m_id, 1, false));
    if (Engine::UI::Label* name = m_name.Get()) {
        // Without an item row there is no quality to colour by, and the plain name is shown.
        const ItemDef* item = ItemDefManagerInstance::instance().GetDataByID(def->m_id);
        const std::string plain(def->m_name.view());
        name->set_text(item ? Format(GameHelpers::GetColorFormatByQuality(item->m_quality), plain) : plain);
    }
    if (Engine::UI::Label* cost = m_cost.Get())
        cost->set_text(std::to_string(def->m_exchangePoints));
}

void moPanshopItemCell::OnClickDuiHuan() {
    if (!m_def)
        return;
    MoHunMgr& mgr = MoHunMgr::instance();
    // Missing copy info counts as 0 points. A score equal to the price is enough.
    const int score = mgr.m_moyuInfo ? mgr.m_moyuInfo->score() : 0;
    if (score < m_def->m_exchangePoints) {
        UIEM::instance().OnEvent(UIEventEnum::NewMessage, GameHelpers::Language(886813));
        return;
    }
    mgr.ReqMoPanShopDuiHuan(m_def->m_id, m_def->m_exchangePoints);
}

void moPanShopPanel::OnEnable() {
    if (!m_built)
        Build();
}

void moPanShopPanel::Build() {
    m_built = true;
    m_configs.clear();
    // Rows priced 0 are not for sale. The stored pointers refer to the manager's own rows, so
    // those must stay in place while the cells hold them.
    for (const auto& [key, row] : GhostEquipmentDefManagerInstance::instance().data())
        if (row.m_exchangePoints != 0)
            m_configs.push_back(&row);
    GameHelpers::Constitute(m_lists, static_cast<int>(m_configs.size()), false);
    // Cells and rows pair by index: with 5 cells and 3 rows, cells 3 and 4 are switched off. This
    // is settled before the grid is laid out.
    for (std::size_t k = 0; k < m_lists.size(); ++k)
        if (moPanshopItemCell* cell = m_lists[k].Get()) {
            const bool used = k < m_configs.size();
            cell->sceneObject()->set_active(used);
            if (used)
                cell->SetData(m_configs[k]);
        }
    if (Engine::UI::Grid* grid = m_grid.Get())
        grid->Reposition();
    if (Engine::UI::ScrollView* scroll = m_scroll.Get())
        scroll->ResetPosition();
}

// Later openings only rewind the scroll, since m_built keeps OnEnable from building the cells
// again.
void moPanShopPanel::InitShow() {
    sceneObject()->set_active(true);
    if (Engine::UI::ScrollView* scroll = m_scroll.Get())
        scroll->ResetPosition();
}

void moPanShopPanel::OnClickClose() {
    sceneObject()->set_active(false);
}

void moPanShopPanel::SetScore(int score) {
    if (Engine::UI::Label* label = m_curJifen.Get())
        label->set_text(std::to_string(score));
}
