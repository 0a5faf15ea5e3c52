/*
 * Fills the name-to-entry table from two XML sources and answers lookups from it. InitResource
 * builds the table from the packed list; InitStream starts a web request for the override file,
 * whose answer WebSus merges into the same table. Both report through the shared m_callback.
 * InitStream belongs after InitResource, which replaces the table and would drop overrides already
 * merged.
 */
#include "core/resources/ResourcePathHelper.h"

#include <charconv>

#include <pugixml.hpp>

#include "core/resources/ResourceSystem.h"
#include "core/resources/WebCreater.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"
#include "platform/Resources.h"
#include "platform/Singletons.h"

namespace OrrinCommon::ResLoader {
namespace {

const int g_reset = Engine::Singletons::AddReset([] {
    ResourcePathHelper::Clear();
    ResourcePathHelper::m_callback = nullptr;
});

// A "type" that is not a number reads as 0: an address used unchanged.
ResourceType ParseType(const char* text) {
    // The initial 0 stands when from_chars finds no leading number or one too large for an int;
    // "2x" still gives 2.
    int v = 0;
    std::string_view s(text);
    std::from_chars(s.data(), s.data() + s.size(), v);
    return static_cast<ResourceType>(v);
}

void Call(bool result) {
    if (ResourcePathHelper::m_callback)
        ResourcePathHelper::m_callback(result);
}

}  // namespace

std::function<void(bool)> ResourcePathHelper::m_callback;
std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<ResourceFileInfo>>>
    ResourcePathHelper::m_data;

bool ResourcePathHelper::InitResource(const std::any&) {
    (void)g_reset;
    auto text = Engine::Resources::LoadText(kListName);
    if (!text || text->empty()) {
        Call(false);
        return false;
    }
    // Replaced before the parse, so a refused document leaves an empty table, in which Lacks
    // answers false for every name. A missing or empty text returns earlier and keeps the old
    // table.
    m_data = std::make_unique<std::unordered_map<std::string, std::shared_ptr<ResourceFileInfo>>>();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
    if (!parsed) {
        // A list cut short or damaged would leave resources unfound one by one, later: the whole
        // list is refused now.
        Engine::Log::Error(std::string("ResourcePathList: ") + parsed.description() + " (at byte " +
                           std::to_string(parsed.offset) + ")");
        Call(false);
        return false;
    }
    int read = 0;
    for (pugi::xml_node child : doc.child("root").children()) {
        if (child.type() != pugi::node_element)
            continue;
        // A repeated name keeps its first entry.
        m_data->emplace(child.attribute("head").value(),
                        std::make_shared<ResourceFileInfo>(child.attribute("value").value(),
                                                           ParseType(child.attribute("type").value())));
        // Counts elements, repeats included: two entries of one name give 2 here but a single
        // table entry. A list without elements leaves 0 and is reported as a failure.
        ++read;
    }
    Call(read > 0);
    return read > 0;
}

std::shared_ptr<ResourceFileInfo> ResourcePathHelper::GetPath(const std::string& name) {
    if (m_data) {
        if (auto it = m_data->find(name); it != m_data->end())
            return it->second;
    }
    Engine::Log::Error("Can't found Path :" + name);
    return nullptr;
}

bool ResourcePathHelper::Lacks(const std::string& name) {
    return m_data && !m_data->empty() && m_data->count(name) == 0;
}

// Empties the table but keeps it allocated; entries already handed out by GetPath live on through
// their shared pointers.
void ResourcePathHelper::Clear() {
    if (m_data)
        m_data->clear();
}

bool ResourcePathHelper::InitStream() {
    const std::string url = "file:///" + Engine::Paths::PersistentData().string() + "/ResourcePathList.xml";
    ResourceSystem::CreateResource<WebCreater>(url, &ResourcePathHelper::WebSus,
                                               &ResourcePathHelper::WebError, std::string(kListName));
    // Returned before the merge has happened: only m_callback tells when the overrides are in.
    return true;
}

void ResourcePathHelper::WebSus(WebCreater* creater, const std::any&) {
    if (!m_data)
        m_data = std::make_unique<std::unordered_map<std::string, std::shared_ptr<ResourceFileInfo>>>();
    const auto& www = creater ? creater->GetLoader()->GetData() : nullptr;
    pugi::xml_document doc;
    // An override that is absent or does not parse changes no entry, and the callback still hears
    // true.
    if (www && doc.load_buffer(www->bytes().data(), www->bytes().size())) {
        for (pugi::xml_node child : doc.child("root").children()) {
            if (child.type() != pugi::node_element)
                continue;
            const std::string head = child.attribute("head").value();
            const std::string value = child.attribute("value").value();
            // The override names files of the persistent data folder: nothing outside it.
            std::string why;
            if (!Engine::PersistentFiles::Resolve(value, &why)) {
                Engine::Log::Error("ResourcePathList.xml: entry " + head + " refused: " + why);
                continue;
            }
            // An entry whose file does not exist is skipped, so the packed entry of that name
            // stays in force.
            if (!Engine::PersistentFiles::FileExists(value))
                continue;
            const ResourceType type = ParseType(child.attribute("type").value());
            if (auto it = m_data->find(head); it != m_data->end()) {
                // Changed in place, so whoever holds the entry from an earlier GetPath sees the
                // new path and type too. A repeated name ends with its last accepted entry here,
                // while InitResource keeps the first.
                it->second->set_Path(value);
                it->second->set_Type(type);
            } else {
                m_data->emplace(head, std::make_shared<ResourceFileInfo>(value, type));
            }
        }
    }
    Call(true);
}

void ResourcePathHelper::WebError(WebCreater*, const std::any&) {
    // The override is optional, so failing to load it still reports success.
    Call(true);
}

}  // namespace OrrinCommon::ResLoader
