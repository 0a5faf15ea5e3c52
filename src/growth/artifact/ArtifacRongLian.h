/*
 * Declares the smelt page with its selection slots, bag cells and labels. The public handlers
 * answer clicks and the events subscribed in OnCreate. The chosen items themselves are held by
 * ArtifactMgr, so the page keeps just the widgets and the one-key flag.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ClassRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class Item;
class characterWHouseItem;
namespace ProtoNetWorkMessage {
class gs2c_artifact_smelt;
}
namespace Engine::UI {
class Grid;
class Label;
class ScrollView;
}  // namespace Engine::UI

// The smelt page: up to twelve pieces of bag equipment become artifact fragments.
class ArtifacRongLian : public Engine::Behaviour {
public:
    // An upper limit: loops over the slots also stop at the size of m_SelectedEquips, so a layout
    // with fewer cells works.
    static constexpr std::size_t kSlots = 12;

    void ResetSelectedEquips();
    void UpdateEquipBag();
    void AutoSelecteEquips();
    void OnClickOneKey();
    void UpdateYL();
    void OnUpdateSuiPian(std::int32_t total);
    void OnEquipGet(std::shared_ptr<Item> item);
    void OnEquipPut(std::shared_ptr<Item> item);
    void OnClickChongSheng();
    void OnRongLianResult(const ProtoNetWorkMessage::gs2c_artifact_smelt& reply);

    std::vector<Engine::Ref<characterWHouseItem>> m_SelectedEquips;
    // Grows as copies of its first cell are added and does not shrink; that first cell must exist
    // for the bag to be drawn.
    std::vector<Engine::Ref<characterWHouseItem>> m_BagEquips;
    Engine::Ref<Engine::UI::ScrollView> m_BagSV;
    Engine::Ref<Engine::UI::Grid> m_BagGrid;
    // The fragments owned, and the preview of what the chosen pieces would give.
    Engine::Ref<Engine::UI::Label> m_SuiPian, m_YuLan;
    Engine::Ref<Engine::SceneObject> m_OneObj;
    // The word shown under the bag when it holds nothing to smelt.
    Engine::Ref<Engine::SceneObject> m_Empty;
    // True while the one-key choice is on; m_OneObj is shown and hidden together with it.
    bool m_OneKeySelected = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static const Engine::ClassInfo<ArtifacRongLian> s_class;
};
