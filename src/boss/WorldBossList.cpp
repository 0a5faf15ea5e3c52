/*
 * Keeps a plain list of cards in step with the world bosses: each Ref_WorldRef event makes Ref
 * size the node pool and hand the records out in table order. The subscription lasts from OnCreate
 * to OnDestroy and is removed with the same event, object and method.
 */
#include "boss/WorldBossList.h"

#include <vector>

#include "boss/WorldBossManager.h"
#include "ui/framework/UIEventManager.h"

namespace {

// s_class is const, so the base list's binding is done on a local object before it is returned.
Engine::ClassInfo<WorldBossList> ListClass() {
    Engine::ClassInfo<WorldBossList> info("WorldBossList");
    UINodeList<UIWorldBossNode>::Bind(info);
    return info;
}

}  // namespace

const Engine::ClassInfo<WorldBossList> WorldBossList::s_class = ListClass();

void WorldBossList::OnCreate() {
    UINodeList::OnCreate();
    UIEM::instance().AddEvent(UIEventEnum::Ref_WorldRef, this, &WorldBossList::Ref);
}

void WorldBossList::OnDestroy() {
    // The event manager may already be gone at teardown, so it is touched only while an instance
    // exists.
    if (UIEM::HasInstance())
        UIEM::instance().RemoveEvent(UIEventEnum::Ref_WorldRef, this, &WorldBossList::Ref);
    UINodeList::OnDestroy();
}

void WorldBossList::Ref() {
    const std::vector<WorldBossInfo*> bosses = WorldBossManager::instance().GetList();
    CreateNode(static_cast<int>(bosses.size()));
    for (std::size_t k = 0; k < bosses.size(); ++k) {
        // The first card is m_node and the rest come from m_createNode, one place lower: boss 3
        // uses m_createNode[2]. A missing card is skipped.
        UIWorldBossNode* node =
            k == 0 ? m_node.Get() : (k - 1 < m_createNode.size() ? m_createNode[k - 1].Get() : nullptr);
        if (node)
            node->SetInfo(bosses[k]);
    }
}
