#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleInstance.h"

class EcomposeDef;
class Equip_composeDef;
class Item;
namespace ProtoNetWorkMessage {
class gs2c_receive_compose_data;
}

// Equipment compose: the entries the server lets the player use, grouped into tabs (kinds) and
// show types, and the compose request with the bag positions of what is given up.
class EquipComposeManager : public SingleInstance::SingleInstance<EquipComposeManager> {
public:
    enum class ComposeType : std::int32_t {
        None = 0,
        EquipCompose = 1,
        ItemCompose = 2,
        ItemSplit = 3,
        ChangeSex = 4,
        ChangeFourInage = 5,
    };

    // The tabs of the last answer, each once, in the order first met.
    std::vector<const EcomposeDef*> m_EcomposedefList;
    // The entries of the last answer, by ascending entry id.
    std::vector<const Equip_composeDef*> m_ComposeSList;
    ComposeType m_CurrentComposeType = ComposeType::None;
    std::int32_t mCurrentShowType = 0;
    // The next tab selection keeps the preset show type.
    bool m_isFourPower = false;
    // A compose succeeded: the next row rebuild keeps its scroll position.
    bool m_requstCallBack = false;

    // Asks for the entries; the answer opens the window.
    void RequestEquipComposeData();
    void ReceiveComposeData(const ProtoNetWorkMessage::gs2c_receive_compose_data& data);
    // Selects a tab; one entry per show type.
    std::vector<const Equip_composeDef*> GetShowListData(const EcomposeDef& tab);
    // The entries of a show type the player's career may see.
    std::vector<const Equip_composeDef*> GetEquipComposeDataByShowType(std::int32_t showType,
                                                                       std::int32_t kind) const;
    // Checks and sends one compose; `items` null skips the material checks (the tips' open action).
    void SendGetComposeItem(const Equip_composeDef& entry, const std::vector<std::shared_ptr<Item>>* items,
                            std::int32_t needNum);
    // A one-button notice.
    static void TipHint(const std::string& text);

    // Asked before an equipment compose gives up a strengthened, inlaid or god-cast piece.
    static constexpr const char* kEnhancedPiecesText = "材料中有强化、镶嵌或神铸过的装备，确定要合成吗？";

private:
    static void AskEnhancedPieces(std::int32_t entryId, std::vector<std::int32_t> positions);
    static void SendCompose(std::int32_t entryId, const std::vector<std::int32_t>& positions);
};
