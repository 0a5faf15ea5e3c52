#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SingleInstance.h"
#include "core/resources/DataCreaterBase.h"

namespace OrrinCommon::ResLoader {

// One data creator per path. Its per-frame step answers requests; its late step (after every
// object's per-frame callback) brings in the data creators made since and releases those marked.
class DataCreaterManager
    : public OrrinCommon::SingleInstance::ComponentSingleInstanceDontDestroy<DataCreaterManager> {
public:
    // The path's data creator (made, with its loader, when there is none) with the request attached.
    // A path is always asked for with the same kind; another kind gets null and an error line.
    template <class T>
    std::shared_ptr<T> CreateDataCreater(const std::string& path,
                                         typename CreaterRequirement<T>::Callback success,
                                         typename CreaterRequirement<T>::Callback error, std::any o) {
        std::shared_ptr<IDataCreaterBase> found = Find(path);
        std::shared_ptr<T> creater;
        if (found) {
            creater = std::dynamic_pointer_cast<T>(found);
            if (!creater) {
                LogKindMismatch(path);
                return nullptr;
            }
        } else {
            creater = std::make_shared<T>();
            creater->Init(path);
            creater->CreaterLoader();
            m_Add[path] = creater;
        }
        creater->template AddRequirement<T>(std::move(success), std::move(error), std::move(o));
        Wake(creater);
        return creater;
    }

    // Released at the next late step.
    void DelDataCreater(const std::string& path) { m_Del.push_back(path); }
    // Releases at once every live data creator that nothing uses and that has nothing left to answer:
    // no placed copy counted on its loader, no request waiting or taken up, and its load finished.
    // Then the engine unloads every unreferenced asset.
    void DelNoUseCreater();
    // Releases every live data creator and empties the live table.
    void Clear();

    bool IsLive(const std::string& path) const { return m_table.count(path) != 0; }
    std::size_t LiveCount() const { return m_table.size(); }
    // Those stepped each frame: the ones with requests not answered yet.
    std::size_t AwakeCount() const { return m_awake.size(); }

    std::unordered_map<std::string, std::shared_ptr<IDataCreaterBase>> m_table;
    std::unordered_map<std::string, std::shared_ptr<IDataCreaterBase>> m_Add;
    std::vector<std::string> m_Del;
    std::vector<std::string> removeList;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    // Among those stepped each frame until it has answered every request it holds.
    void Wake(const std::shared_ptr<IDataCreaterBase>& creater);
    static void Drop(IDataCreaterBase& creater);
    // A data creator made this frame wins over a live one that is spent.
    std::shared_ptr<IDataCreaterBase> Find(const std::string& path) const;
    static void LogKindMismatch(const std::string& path);

    std::vector<std::shared_ptr<IDataCreaterBase>> m_walk;
    // The data creators with requests: only these are stepped, so that a frame's cost does not
    // grow with every path ever loaded.
    std::vector<std::shared_ptr<IDataCreaterBase>> m_awake;
};

}  // namespace OrrinCommon::ResLoader
