#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleInstance.h"
#include "items/model/PropData.h"
#include "protocol/block_320xx.pb.h"

// The special bundles: the list of the last reply ordered by id, the selected position, the
// purchase and its reply.
class SpecialBundlesManager : public SingleInstance::SingleInstance<SpecialBundlesManager> {
public:
    using Bundle = ProtoNetWorkMessage::special_bundle_data;

    std::vector<Bundle> m_bundlesList;
    bool isShowDot = false;
    // Position of the selected bundle, from 1.
    std::int32_t m_selected = 1;
    std::function<void()> mCallBack;
    // The id of the bundle whose purchase waits for its reply.
    std::optional<std::int32_t> m_pendingId;

    const std::vector<Bundle>& BundlesList() const { return m_bundlesList; }
    std::int32_t Selected() const { return m_selected; }
    // The bundle at a position from 1, or null.
    const Bundle* AtPosition(std::int32_t position) const;

    void GetBundlesList();
    void InitList(const ProtoNetWorkMessage::gs2c_require_bundle_data& msg);
    // Some bundle not bought (isfinish 0) costs no more than the player's gold.
    bool CheckCanBuy();
    // Fewer than 6 free bag cells: the bag hint and nothing sent; else sends the bundle's id.
    void Purchase(std::int32_t id, std::function<void()> callback);
    // The pending bundle is bought; the callback runs and the dots follow.
    void UpdateData(std::int32_t ret_code);
    static bool GetActivityIsOpen() { return true; }
    static std::string GetName();
};

// The items of the bundle at a position: pieces of exactly three ","-parts, unbound.
class BundleRewardData {
public:
    explicit BundleRewardData(std::int32_t id);
    std::optional<ProtoNetWorkMessage::special_bundle_data> m_data;
    std::vector<PropData> m_props;
    const std::vector<PropData>& props() const { return m_props; }
};
