#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activity/operate/OpenServerActivity.h"
#include "activity/operate/ServerCompletitionManager.h"

namespace Engine {
template <class T>
class ClassInfo;
}

// The server competition page of the open-server competition window: the running kinds and, for
// the selected kind, its entries in claim order with their target texts.
class ServerCompletition : public OpenServerActivity {
public:
    using Entry = ServerCompletitionManager::Entry;

    std::int32_t mType = 0;
    OrderedMap<std::int32_t, std::string> mNowTypeDic;
    std::vector<Entry> m_shown;

    void OnShow() override;
    void Refresh();
    void CallBack() { Refresh(); }

    // Claimable first, then the unclaimed and the third state, claimed last; each group by id.
    static std::vector<Entry> Ordered(std::vector<Entry> entries);
    // The entry's target text: its format filled by the kind's reading of its condition.
    static std::string TargetText(const Entry& entry);
    // The claim button's text id by claim state.
    static std::int32_t ButtonText(std::int32_t isfinish);

private:
    static const Engine::ClassInfo<ServerCompletition> s_class;
};
