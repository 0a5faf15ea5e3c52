// Reading a generated table set through the tables' own loads (rows, keys, hash index), against
// copying the same bytes in memory, in the same process. Every declared table gets rows of its real
// layout with strings of realistic lengths, 2000 rows to a file (a table of the client's middle
// size: most hold fewer, the item and language tables more); the set is scaled to the size asked
// for by more files, each loaded into a table of its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/TableCatalogue.h"
#include "config/TableWriter.h"
#include "platform/Singletons.h"

namespace {

struct File {
    const TableInfo* table;
    std::string bytes;
    std::size_t rows = 0;
};

struct TableSet {
    std::vector<File> files;
    std::size_t bytes = 0;
    std::size_t rows = 0;
};

// Names of a few CJK characters, lists of ids and counts, now and then a long description.
std::string Text(std::mt19937& rng) {
    static const char* kCjk[] = {"装", "备", "经", "验", "龙", "魂", "级", "石", "攻", "击", "防", "御"};
    const unsigned pick = rng() % 100;
    std::string s;
    if (pick < 15)
        return s;
    if (pick < 55) {
        for (unsigned i = 0, n = 2 + rng() % 6; i < n; ++i)
            s += kCjk[rng() % 12];
    } else if (pick < 90) {
        for (unsigned i = 0, n = 1 + rng() % 5; i < n; ++i) {
            if (i)
                s += ';';
            s += std::to_string(10000000 + rng() % 90000000) + "," + std::to_string(1 + rng() % 99);
        }
    } else {
        for (unsigned i = 0, n = 20 + rng() % 60; i < n; ++i)
            s += i % 9 == 8 ? "，" : kCjk[rng() % 12];
    }
    return s;
}

void WriteRow(const TableInfo& table, std::int64_t key, std::mt19937& rng, TableWriter& w) {
    bool first = true;
    for (const TableColumn& c : table.columns) {
        switch (c.type) {
            case TableFieldType::Int32:
                w.WriteInt32(first ? static_cast<std::int32_t>(key)
                                   : static_cast<std::int32_t>(rng() % 100000));
                break;
            case TableFieldType::Int64:
                w.WriteInt64(first ? key * 10 : static_cast<std::int64_t>(rng()));
                break;
            case TableFieldType::Int16:
                w.WriteInt16(static_cast<std::int16_t>(rng() % 3));
                break;
            case TableFieldType::Float32:
                w.WriteFloat(static_cast<float>(rng() % 1000) / 10.0f);
                break;
            case TableFieldType::String:
                w.WriteString(Text(rng));
                break;
        }
        first = false;
    }
}

constexpr std::size_t kRowsPerFile = 2000;

File MakeFile(const TableInfo* table, std::size_t n, std::mt19937& rng) {
    File file{table, {}, 0};
    TableWriter w;
    // Keys spread like real ids (item ids, level rows), not 0, 1, 2 ...; the language files share
    // one store, so each file has ids of its own.
    const std::int64_t base = 100000 + static_cast<std::int64_t>(n) * 100000;
    while (file.rows < kRowsPerFile)
        WriteRow(*table, base + static_cast<std::int64_t>(file.rows++) * 7, rng, w);
    file.bytes = w.Take();
    return file;
}

TableSet MakeSet(std::size_t megabytes) {
    std::mt19937 rng(7);
    std::vector<const TableInfo*> tables;
    for (const TableInfo& t : TableCatalogue::All())
        if (t.declared())
            tables.push_back(&t);
    TableSet set;
    for (std::size_t n = 0; set.bytes < (megabytes << 20) && !tables.empty(); ++n) {
        const std::size_t pick = n % tables.size();
        File file = MakeFile(tables[pick], n, rng);
        try {
            file.table->check(file.bytes);
        } catch (const std::exception& e) {
            // A table whose load composes its key from other columns or parses cells strictly
            // refuses random rows; it is left out of the set.
            std::fprintf(stderr, "left out: %s\n", e.what());
            std::erase_if(set.files, [&](const File& f) { return f.table == tables[pick]; });
            tables.erase(tables.begin() + static_cast<std::ptrdiff_t>(pick));
            set.bytes = set.rows = 0;
            for (const File& f : set.files)
                set.bytes += f.bytes.size(), set.rows += f.rows;
            continue;
        }
        set.bytes += file.bytes.size();
        set.rows += file.rows;
        set.files.push_back(std::move(file));
    }
    std::fprintf(stderr, "%zu MB: %zu files of %zu tables, %zu rows\n", megabytes, set.files.size(),
                 tables.size(), set.rows);
    return set;
}

const TableSet& Set(std::size_t megabytes) {
    static std::vector<std::pair<std::size_t, TableSet>> sets;
    for (auto& [mb, set] : sets)
        if (mb == megabytes)
            return set;
    sets.emplace_back(megabytes, MakeSet(megabytes));
    return sets.back().second;
}

void Report(benchmark::State& state, const TableSet& set) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
    state.counters["rows/s"] = benchmark::Counter(
        static_cast<double>(set.rows) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["MB"] = static_cast<double>(set.bytes) / (1 << 20);
}

void BM_LoadTables(benchmark::State& state) {
    const TableSet& set = Set(static_cast<std::size_t>(state.range(0)));
    std::vector<std::unique_ptr<ResBinaryFile>> tables;
    for (auto _ : state) {
        state.PauseTiming();
        // Every table (and the language store) new and empty; the old ones are freed untimed.
        tables.clear();
        Engine::ResetSingletons();
        for (const File& f : set.files)
            tables.push_back(f.table->create());
        state.ResumeTiming();
        for (std::size_t i = 0; i < set.files.size(); ++i)
            tables[i]->LoadBytes(set.files[i].bytes);
        benchmark::ClobberMemory();
    }
    tables.clear();
    Engine::ResetSingletons();
    Report(state, set);
}

void BM_CopyBytes(benchmark::State& state) {
    const TableSet& set = Set(static_cast<std::size_t>(state.range(0)));
    std::vector<std::string> copies;
    for (const File& f : set.files)
        copies.emplace_back(f.bytes.size(), '\0');
    for (auto _ : state) {
        for (std::size_t i = 0; i < set.files.size(); ++i) {
            std::memcpy(copies[i].data(), set.files[i].bytes.data(), set.files[i].bytes.size());
            benchmark::DoNotOptimize(copies[i].data());
        }
        benchmark::ClobberMemory();
    }
    Report(state, set);
}

// The same copy into memory just taken from the system: a load writes its rows into fresh pages,
// and on a virtual machine their first touch costs as much as the copy itself.
void BM_CopyBytesToFreshMemory(benchmark::State& state) {
    const TableSet& set = Set(static_cast<std::size_t>(state.range(0)));
    std::vector<std::unique_ptr<char[]>> copies;
    for (auto _ : state) {
        state.PauseTiming();
        copies.clear();
        state.ResumeTiming();
        for (const File& f : set.files) {
            copies.emplace_back(new char[f.bytes.size()]);
            std::memcpy(copies.back().get(), f.bytes.data(), f.bytes.size());
            benchmark::DoNotOptimize(copies.back().get());
        }
        benchmark::ClobberMemory();
    }
    Report(state, set);
}

// 16 and 64 MB show whether loading stays linear in the size of the set.
BENCHMARK(BM_CopyBytes)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyBytesToFreshMemory)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTables)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
