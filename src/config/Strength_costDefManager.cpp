#include "config/Strength_costDefManager.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "config/ItemDefManager.h"
#include "config/TableHelper.h"
#include "platform/Log.h"

Strength_costDefManager::Strength_costDefManager() : TableDefManager("Strength_costDef") {}

Strength_costDefManager::~Strength_costDefManager() = default;

namespace {

std::int32_t StrictInt(std::string_view piece, std::string_view entry, TableReader& reader) {
    std::int32_t value = 0;
    if (!TableHelper::TryParseInt32(piece, value))
        reader.Fail("m_value entry \"" + std::string(entry) + "\" is not an attribute and a value");
    return value;
}

// `high` with the decimal digits of `low` (not negative) after it; past 32 bits it only grows, so
// that a key made from it stays out of range.
std::int64_t AppendDigits(std::int64_t high, std::int64_t low) {
    constexpr std::int64_t kPast = std::int64_t{1} << 40;
    std::int64_t scale = 10;
    while (scale <= low)
        scale *= 10;
    if (high >= kPast || high > (kPast - low) / scale)
        return kPast;
    return high * scale + low;
}

}  // namespace

// The bonus goes to the end of the table's list; a row that fails leaves its part there unread.
void Strength_costDefManager::OnRowRead(const Strength_costDef& row, TableReader& reader) {
    const std::size_t first = m_bonuses.size();
    const auto taken = [&](std::int32_t attribute) {
        for (std::size_t i = first; i < m_bonuses.size(); ++i)
            if (m_bonuses[i].attribute == attribute)
                return true;
        return false;
    };
    const std::string_view cell = row.m_value;
    for (std::size_t start = 0;;) {
        const std::size_t end = cell.find(';', start);
        const std::string_view entry = cell.substr(start, end == std::string_view::npos ? end : end - start);
        const std::size_t comma = entry.find(',');
        const std::int32_t attribute = StrictInt(entry.substr(0, comma), entry, reader);
        // The first entry of an attribute wins; a later one is not read further.
        if (!taken(attribute)) {
            if (comma == std::string_view::npos)
                StrictInt({}, entry, reader);
            const std::string_view rest = entry.substr(comma + 1);
            m_bonuses.push_back(
                StrengthBonus{attribute, StrictInt(rest.substr(0, rest.find(',')), entry, reader)});
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    m_read.m_values = PartList<StrengthBonus>(m_bonuses, first);
}

void Strength_costDefManager::Load(TableReader& reader) {
    TableDefManager::Load(reader);
    for (const std::string& clash : KeyClashes())
        Engine::Log::Error("Strength_costDef: " + clash);
}

std::vector<std::string> Strength_costDefManager::KeyClashes() const {
    constexpr int kEquipment = 3;
    // Beyond any strengthen level a piece can reach.
    constexpr int kLevels = 100;
    std::set<std::pair<std::int32_t, std::int32_t>> kinds;
    for (const auto& [id, row] : ItemDefManagerInstance::instance().data())
        if (row.m_type == kEquipment)
            kinds.emplace(row.m_quality, row.m_uselevel);
    using Triple = std::tuple<std::int32_t, std::int32_t, int>;
    std::map<std::int32_t, std::vector<Triple>> readers;
    for (const auto& [quality, useLevel] : kinds) {
        // The key the three numbers' digits make, written one after another, in numbers rather than
        // in text (this runs at every start): a negative use level puts a sign inside the digits,
        // and a key past 32 bits reads as none, as the text would.
        if (useLevel < 0)
            continue;
        const std::int64_t magnitude = quality < 0 ? -static_cast<std::int64_t>(quality) : quality;
        const std::int64_t prefix = AppendDigits(magnitude, useLevel);
        for (int level = 0; level < kLevels; ++level) {
            const std::int64_t digits = AppendDigits(prefix, level);
            const std::int64_t key = quality < 0 ? -digits : digits;
            if (key < INT32_MIN || key > INT32_MAX)
                continue;
            if (GetDataByID(static_cast<std::int32_t>(key)))
                readers[static_cast<std::int32_t>(key)].emplace_back(quality, useLevel, level);
        }
    }
    std::vector<std::string> clashes;
    for (const auto& [key, triples] : readers) {
        if (triples.size() < 2)
            continue;
        std::string text = "key " + std::to_string(key) + " is read by";
        for (std::size_t i = 0; i < triples.size(); ++i) {
            const auto& [quality, useLevel, level] = triples[i];
            text += (i == 0 ? " " : " and ") + std::string("quality ") + std::to_string(quality) +
                    ", use level " + std::to_string(useLevel) + ", level " + std::to_string(level);
        }
        clashes.push_back(std::move(text));
    }
    return clashes;
}

void Strength_costDefManager::OnRowAdded(const Strength_costDef& row, TableReader& reader) {
    if (m_dataExt.empty())
        m_exSized = ReserveExpected(m_dataExt, reader);
    m_dataExt.Add(row.m_iD, m_read);
    if (m_dataExt.size() == kSampleRows && !reader.AtEnd()) {
        if (!m_exSized)
            ReserveFor(m_dataExt, reader);
        m_bonuses.reserve(AtReadRate(m_bonuses.size(), reader));
    }
}
