/*
 * Turns the XML text of one map into typed section configs. Load goes through the children of the
 * root's first child, picks a maker from kKinds by the class attribute and stores the result under
 * the type's kName, where Get finds it.
 */
#include "config/XmlConfigMap.h"

#include <cstring>
#include <stdexcept>

#include <pugixml.hpp>

#include "core/DebugHelper.h"

namespace {

struct SectionKind {
    const char* cls;
    std::string_view name;
    std::unique_ptr<IXmlCofig> (*make)();
};

template <class T>
std::unique_ptr<IXmlCofig> Make() {
    return std::make_unique<T>();
}

// Each name must belong to the type its maker creates: Get casts to the type whose kName it looked
// up, without a check.
const SectionKind kKinds[] = {
    {"NpcDef", NpcXmlConfig::kName, &Make<NpcXmlConfig>},
    {"MonsterDef", MonsterXmlConfig::kName, &Make<MonsterXmlConfig>},
    {"PortalDef", PortalXmlConfig::kName, &Make<PortalXmlConfig>},
    {"SafeAreaDef", SafeAreaXmlConfig::kName, &Make<SafeAreaXmlConfig>},
    {"CarriagePathDef", CarriagePathXmlConfig::kName, &Make<CarriagePathXmlConfig>},
};

}  // namespace

void XmlConfigMap::Load(const std::string& text) {
    m_data.clear();
    try {
        // The document ends with this call, so a config must not keep nodes or text pointers from
        // its section.
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
        if (!parsed)
            throw std::runtime_error(std::string("not XML: ") + parsed.description() + " at byte " +
                                     std::to_string(parsed.offset));
        // An empty pugixml node yields another empty node, so one test covers both levels.
        const pugi::xml_node holder = doc.first_child().first_child();
        if (!holder)
            throw std::runtime_error("the root element has no children");
        for (const pugi::xml_node section : holder.children()) {
            if (section.type() != pugi::node_element)
                throw std::runtime_error("a section that is not an element");
            const pugi::xml_attribute cls = section.attribute("class");
            if (!cls) {
                if (DebugHelper::m_debugError)
                    DebugHelper::LogError(DebugTypeEnum::OtherLog, section.name());
                continue;
            }
            for (const SectionKind& kind : kKinds) {
                // A class that matches no kind is passed over without a log.
                if (std::strcmp(cls.value(), kind.cls) != 0)
                    continue;
                std::string key(kind.name);
                if (m_data.contains(key))
                    throw std::runtime_error("a second section of class " + std::string(kind.cls));
                std::unique_ptr<IXmlCofig> config = kind.make();
                // Loading comes before storing, so a section that throws halfway never gets into
                // m_data.
                config->Load(section);
                m_data.emplace(std::move(key), std::move(config));
                break;
            }
        }
    } catch (const std::exception& e) {
        if (DebugHelper::m_debugError)
            DebugHelper::LogError(DebugTypeEnum::OtherLog, e.what());
    }
}
