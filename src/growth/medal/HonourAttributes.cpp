/*
 * Turns a medal's table row into what the medal page shows: the attribute kinds it has, their
 * captions and values, and its picture. A kind is an index from 0 to 10, read alike by Tested,
 * Value and kCaptions, so a change of order has to be made in all three. The page lists the kinds
 * with PresentKinds, then takes a caption and a value for each.
 */
#include "growth/medal/HonourAttributes.h"

#include <exception>
#include "config/tables/MedalsTreasuresHeroes.h"

#include "helpers/Caption.h"
#include "helpers/GameHelpers.h"
#include "platform/Resources.h"
#include "platform/TextureAsset.h"
#include "platform/ui/Sprite.h"

namespace HonourAttributes {

namespace {

// The tested value of a kind: an attack pair's top, else the value itself.
int Tested(const HonourDef& row, int kind) {
    // A kind outside the range yields 0, which PresentKinds would treat as absent.
    switch (kind) {
        case 0:
            return row.m_phy_attack_top;
        case 1:
            return row.m_magic_attack_top;
        case 2:
            return row.m_dow_attack_top;
        case 3:
            return row.m_phy_defence;
        case 4:
            return row.m_magic_defence;
        case 5:
            return row.m_hp;
        case 6:
            return row.m_hit;
        case 7:
            return row.m_miss;
        case 8:
            return row.m_crit;
        case 9:
            return row.m_crit_dodge;
        case 10:
            return row.m_ren_xin;
        default:
            return 0;
    }
}

}  // namespace

// The kinds come out in ascending order. For an attack pair the top alone decides: 0-5 is listed,
// 5-0 is not.
std::vector<int> PresentKinds(const HonourDef& row) {
    std::vector<int> kinds;
    for (int kind = 0; kind < kKinds; ++kind)
        if (Tested(row, kind) != 0)
            kinds.push_back(kind);
    return kinds;
}

std::string Value(const HonourDef& row, int kind) {
    switch (kind) {
        case 0:
            return std::to_string(row.m_phy_attack_bottom) + "-" + std::to_string(row.m_phy_attack_top);
        case 1:
            return std::to_string(row.m_magic_attack_bottom) + "-" + std::to_string(row.m_magic_attack_top);
        case 2:
            return std::to_string(row.m_dow_attack_bottom) + "-" + std::to_string(row.m_dow_attack_top);
        default:
            return std::to_string(Tested(row, kind));
    }
}

std::array<std::string, kKinds> Captions() {
    std::array<std::string, kKinds> texts;
    for (int i = 0; i < kKinds; ++i) {
        // The attack texts are bare words where the other rows' carry their colon: every row reads
        // "caption:value" alike.
        texts[static_cast<std::size_t>(i)] = Caption::Of(kCaptions[static_cast<std::size_t>(i)]);
    }
    return texts;
}

bool SetPicture(Engine::UI::Texture* tex, const std::string& picture) {
    if (!tex || picture.empty())
        return false;
    const std::string path = "MedalTex/" + picture;
    // A standard exception from the lookup or the load becomes false, the same answer as for a
    // missing picture, so the caller has one failure case to handle.
    try {
        if (!Engine::Resources::Exists(path))
            return false;
        const auto asset = Engine::Resources::Load<Engine::TextureAsset>(path);
        if (!asset)
            return false;
        tex->set_mainTexture(asset->name(), asset->width(), asset->height());
        tex->MakePixelPerfect();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace HonourAttributes
