/*
 * Picks model names out of the rows of suits and fashions. A caller takes a career's cell as a
 * view and splits it with Entry when it needs a single name; the warrior fashion helper does both
 * at once. Nothing is cached, so a list is decoded again on each call.
 */
#include "world/units/ModelCells.h"

#include <vector>

#include "config/tables/RebirthSamsaraSuits.h"
#include "config/tables/WingsTitlesFashion.h"
#include "helpers/GameHelpers.h"

namespace ModelCells {

std::string Entry(std::string_view cell, int index) {
    if (cell.find(';') == std::string_view::npos)
        return std::string(cell);
    // With "a;b;c", index 1 gives "b", while 3 or -1 gives an empty string; a plain "a" has
    // already returned above, whatever the index.
    const std::vector<std::string> parts = GameHelpers::NormalDecode(std::string(cell));
    return index >= 0 && static_cast<std::size_t>(index) < parts.size()
               ? parts[static_cast<std::size_t>(index)]
               : std::string();
}

// The view owns no text, so use it only while the row lives.
std::string_view SuitCell(const SbkEquipmentDef& row, int career) {
    switch (career) {
        case 1:
            return row.m_zSMesh.view();
        case 2:
            return row.m_fSMesh.view();
        case 3:
            return row.m_dSMesh.view();
        default:
            return {};
    }
}

std::string_view FashionCell(const NewFashionDef& row, int career) {
    switch (career) {
        case 1:
            return row.m_zSFashionMesh.view();
        case 2:
            return row.m_fSFashionMesh.view();
        case 3:
            return row.m_dSFashionMesh.view();
        default:
            return {};
    }
}

std::string FashionWarriorEntry(const NewFashionDef& row, int showType) {
    // For "a;b", show type 0 gives "a", 1 gives "b" and 2 the undivided "a;b".
    return showType == 2 ? std::string(row.m_zSFashionMesh.view())
                         : Entry(row.m_zSFashionMesh.view(), showType);
}

const SbkEquipmentDef* Suit(int id) {
    return id == 0 ? nullptr : SbkEquipmentDefManagerInstance::instance().GetDataByID(id);
}

}  // namespace ModelCells
