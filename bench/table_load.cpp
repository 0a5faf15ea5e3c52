// Reading a generated table set through the tables' own loads (rows, keys, hash index), against
// copying the same bytes in memory, in the same process and the same iterations. A set is made
// of whole rounds, each round one file of every declared table with rows of its real layout and
// strings of realistic lengths (the tables that parse cells strictly get cells they accept), so
// that sets of different sizes hold the same mix and their rates can be compared.
//
// Last measured (release tree, `taskset -c 7`, passes alternating with a build of the code before,
// each pass the median of its repetitions; load average 6.5-12.8 with other builds and benchmarks
// beside it). Each repetition now loads the set once, untimed, before the loads it times: until
// then its first timed load went into memory the allocator had given back at the end of the
// repetition before (20,000 page faults at 256 MB; with two or three loads a repetition there, or
// one when the cold first load took longer than the minimum time, that load set the figure). On
// the code before, 9 passes: 64 MB 0.203 (0.186-0.219) timed the old way against 0.199
// (0.184-0.208) the new, 256 MB 0.197 (0.179-0.213) against 0.200 (0.183-0.207), the same within
// the noise. Then the bytes asked for ahead once a row instead of once a cell, runs of numbers up
// to 64 bytes between texts cleared without a call, and the row appended and indexed in the row
// loop (11 % fewer instructions a load under callgrind, 16 MB set): 8 passes at load 8.3-11.9,
// 64 MB from 0.207 (0.204-0.213) to 0.224 (0.219-0.232), the load 1,486 to 1,552 MB/s, faster in
// 8 of 8; 256 MB from 0.209 (0.199-0.219) to 0.224 (0.210-0.235), the load 1,489 to 1,587 MB/s,
// faster in 8 of 8. Tried and left out before: a prefetch of the next row's index slot (slower at
// 256 MB in 8 of 9 passes) and an ASCII skip in the 32-byte text check (lower medians at both
// sizes over 5 passes).
//
// The digest computed only where the size list has one to compare (three passes alternating with
// the build before, which digested every file, load average 14.8 to 16.8): 64 MB loaded in 30.0 to
// 32.4 ms before (load/copy 0.144 to 0.154); after, 27.8 to 29.3 ms without digests (0.166 to
// 0.194) and 30.5 to 32.8 ms with them (0.142 to 0.174): the digest is a tenth of the load, now
// paid only where it is compared. In the start-up itself each file is digested off the main
// thread, by the thread that reads the files ahead of the loads (first_start.cpp). Main's build
// (08a5f075) against the one where this work began (889870f6, which digests every file), one core,
// five interleaved passes at load 8.3 to 12.1, 64 MB, median of five repetitions, best / median:
// 35.63 / 35.90 ms without digests and 38.65 / 38.76 with them, against 38.39 / 38.80; the digest is
// 7.1 to 7.8 % of a warm load where it is compared, and a load without it 0.918 to 0.933 times one
// of that build.
// Six passes at load 20.0 to 29.1 (b1933c57, 889870f6), 64 MB, best / median ms: 36.26 / 37.38
// without digests, 39.31 / 47.24 with them, 889870f6 39.28 / 41.35; in the three quiet passes the
// digest was 4.7 to 12.6 % of a load with it. Left as it is: it is bound by one multiply per eight
// bytes, and its values are what the packer and the hot-update module's digest files hold.
//
// This build (a two-byte text length read inline with the row) against 889870f6 (which digests
// every file), one core (12), five passes alternating, median of five repetitions each, load 26.2
// to 79.3 (other builds and 500 clients' runs beside them), load/copy min / median / max: 64 MB
// 0.168 / 0.195 / 0.198 without digests and 0.157 / 0.164 / 0.173 with them, against 0.138 /
// 0.161 / 0.168; 256 MB 0.184 / 0.191 / 0.199 and 0.157 / 0.167 / 0.176, against 0.161 / 0.165 /
// 0.172 (on processor time 0.190 and 0.190 without digests, 0.166 and 0.166 with them, against
// 0.166 and 0.164). Still short of 0.2. A flat profile of the 16 MB load (perf, this build): the
// text check (WideCheck) 9 % of the load, allocation 7 % (spread over the tables' extra indexes:
// titles' sprites, monsters by species, items' buttons and meshes, skills' sounds, a few samples
// each), the row loaders and their text reads the rest; the memmove of the profile is the copy.
// Then a skill's sound cell split without lists of parts (two allocations a row instead of eight),
// the lists of items' buttons and meshes made at their size, and the titles', skills', items' and
// monsters' extra indexes sized from the size list before their first row: 889870f6 against this
// build, one core (12), five passes alternating, median of five repetitions, load 19.2 to 23.8
// (other builds beside them), load/copy min / median / max: 64 MB 0.168 / 0.196 / 0.198 without
// digests and 0.163 / 0.168 / 0.170 with them, against 0.151 / 0.168 / 0.170; 256 MB 0.187 /
// 0.190 / 0.199 and 0.164 / 0.173 / 0.182, against 0.154 / 0.160 / 0.170. Within the noise of the
// figures before it, and still short of 0.2.
// Then the digest's four lanes taken in one vector multiply where the processor has one (the same
// values): in pairs with the plain digest on one core, three passes at load 16 to 58, the 64 MB load
// with digests 2,610 to 2,628 MB/s against 2,533 to 2,592. Taking the digest along with the rows'
// read instead of in a pass of its own (a few blocks ahead of each text, before any is finished in
// place) was tried in the same pairs: 2,526 to 2,620 MB/s, no faster (the pass of its own is what
// brings the file into the cache for the parse), so left out; a prefetch in the digest's pass
// neither (2,486 to 2,624). This build (c8cd77d5) against 889870f6 (which digests every file),
// cores 14 and 13, five passes taking turns, median of five repetitions each, load average 51 to
// 121 (other sessions' builds, tests and 500 clients beside them), load/copy min / median / max:
// 64 MB 0.186 / 0.192 / 0.198 without digests and 0.176 / 0.185 / 0.191 with them, against 0.152
// / 0.165 / 0.191; 256 MB 0.199 / 0.206 / 0.217 and 0.160 / 0.189 / 0.191, against 0.155 / 0.165 /
// 0.174 (on processor time, medians, 0.190 and 0.203 without digests, 0.181 and 0.187 with them,
// against 0.168 and 0.167). The copy ran at 6.8 to 13.9 GB/s in these passes against 16 to 19 on a
// quieter machine, which raises every ratio; the load 1.4 to 2.7 GB/s. A second window of five
// passes, load 11 to 49 (a full test suite beside them): 64 MB 0.159 / 0.169 / 0.184 and 0.159 /
// 0.164 / 0.181, against 0.143 / 0.160 / 0.186; 256 MB 0.168 / 0.190 / 0.202 and 0.160 / 0.176 /
// 0.186, against 0.147 / 0.158 / 0.170. Still short of 0.2: only the 256 MB set without digests
// reached it, in the first window.
//
// This build (the language table's texts read straight into their place in the store and indexed
// with one probe; the row loads otherwise as above) against 889870f6 (which digests every file),
// cores 11 and 12, five passes taking turns, median of five repetitions each, load average 9.8 to
// 16.2 (other sessions' builds and tests beside them), load/copy min / median / max: 64 MB 0.175 /
// 0.189 / 0.202 without digests and 0.165 / 0.178 / 0.183 with them, against 0.156 / 0.167 / 0.176;
// 256 MB 0.192 / 0.199 / 0.208 and 0.172 / 0.180 / 0.192, against 0.155 / 0.161 / 0.166. The loads'
// own medians: 64 MB 21.9 and 23.8 ms against 25.6, 256 MB 84.5 and 93.6 against 97.6; the copy
// ran at 14.1 to 17.2 GB/s, and each ratio moves with it (a first window on cores 13 and 14, which
// another session's benchmark and a fuzz target shared, had the old build's copy at 5.8 to 9.4 GB/s
// and was dropped). On a quiet machine (load 0.5, copy 18 to 19 GB/s), one run each: 0.162 and
// 0.168 without digests, 0.149 and 0.156 with them, against 0.136 and 0.144. A flat profile of the
// 64 MB load with digests (perf, the untimed work of each iteration included): the rows' loads 25 %
// of the samples, the row loops of some 200 table types at about 0.1 % each most of what is left
// beside the copies (memmove 20 %), the digest 8 %, the text check 5 %, allocation 8 % (much of it
// the untimed freeing of the last iteration's tables). Still short of 0.2 but without digests at 256
// MB in three passes and at 64 MB in one.
//
// This build against 889870f6 (which digests every file): a row's room is no longer zeroed before
// its cells are read into it (a memset of the whole row, then every member's own initialiser, then
// the cells), an integer key's first slot in the index is taken from the top bits of the key times
// 2^64 over the golden ratio instead of a two-multiply mix (a table's runs of ids then mostly find
// their slot free at the first probe, where about one insert in four went on to a second, a
// mispredicted branch at every row's end), and an empty text is read without a branch. The profile
// before (perf, 64 MB with digests, the timed loads alone): the digest 12 %, the text check 8 %, the
// rows' cells 37 %, the row loops 20 % (the index probe the most of it), allocation 4 %, page faults
// 4 %, memset 3 %. Tried and left out: the row's read through a copy of the reader's place in
// locals (no faster: the compiler kept them on the stack), a prefetch for writing ahead of the rows
// (no faster). Cores 11 (this build) and 12 (889870f6), five passes taking turns, median of five
// repetitions each, load/copy min / median / max. First window, load 5.4 to 8.3 (a test tree's
// build and other sessions beside them): 64 MB 0.192 / 0.219 / 0.236 without digests and 0.191 /
// 0.199 / 0.215 with them, against 0.141 / 0.157 / 0.173; 256 MB 0.219 / 0.223 / 0.246 and 0.199 /
// 0.204 / 0.221, against 0.150 / 0.159 / 0.169. The loads' medians: 64 MB 18.1 and 20.0 ms against
// 25.3, 256 MB 71.0 and 78.9 against 97.1; the copy at 14.5 to 18.8 GB/s. Second window, load 6.1
// to 10.9: 64 MB 0.230 / 0.237 / 0.244 and 0.199 / 0.207 / 0.213, against 0.142 / 0.163 / 0.176;
// 256 MB 0.210 / 0.232 / 0.240 and 0.197 / 0.208 / 0.212, against 0.157 / 0.169 / 0.177; the loads'
// medians 18.8 and 20.7 ms against 25.6, 73.5 and 81.2 against 98.6; the copy at 14.2 to 18.0 GB/s.
// The load itself ran at 3.56 to 3.61 GB/s without digests and 3.22 to 3.26 with them at 64 MB in
// the first window (3.37 to 3.53 and 3.05 to 3.18 in the second; 889870f6 2.50 to 2.60), and each
// ratio moves with the copy: the one pass whose copy ran at 18.8 GB/s read 0.192 without digests,
// and at 19 GB/s, a quiet machine's copy, the load with digests would read 0.17.
//
// This build: the item, equipment, default skill and refining tables' parsed cells kept as views of
// the rows' texts in one list per table; texts are still queued for the UTF-8 check, since checking
// each as its cell is read was slower (figures below, marked "the check at each cell"). Allocations a row,
// counted by this benchmark's operator new: 0.132 on main's build before it, 0.086 now; by table, with the
// rows' own blocks and index, item 2.33 before and 0.06 now, equipment 2.28 and 0.14, default skills 2.64 and
// 0.10, refining 1.03 and 0.02; the most left are the lottery display's 3.9, the strengthen bonus's 3.1, the
// monsters by species' 2.0, titles' 1.6 and skills' 1.5. The check at each cell, with these fewer
// allocations, against 889870f6 (which digests every file), cores 11 (the check at each cell) and 12, five
// passes taking turns, median of five repetitions each, load average 10.6 to 14.1 (other sessions' builds and
// tests beside them), load/copy min / median / max: 64 MB 0.184 / 0.212 / 0.217 without digests and 0.173 /
// 0.197 / 0.203 with them, against 0.151 / 0.157 / 0.173; 256 MB 0.195 / 0.212 / 0.218 and 0.181 / 0.192 /
// 0.200, against 0.154 / 0.166 / 0.185. The loads' medians: 64 MB 21.5 and 21.7 ms against 26.0, 256 MB 78.9
// and 86.7 against 100.0; the copy at 13.0 to 17.0 GB/s. With digests the median is just under 0.2. A second
// window with main's build (00109608) and the fewer allocations alone (texts still queued: this build) on
// core 11 beside the check at each cell, each pass all three there in turn and 889870f6 on core 12, load
// average 9.0 to 43.9: 64 MB without digests the check at each cell 0.217 / 0.221 / 0.238, the allocations
// alone 0.217 / 0.235 / 0.240, main 0.217 / 0.231 / 0.239, 889870f6 0.168 / 0.169 / 0.179 (with digests);
// with digests 0.193 / 0.196 / 0.209, 0.212 / 0.215 / 0.225 and 0.193 / 0.203 / 0.213; 256 MB without digests
// 0.205 / 0.223 / 0.235, 0.223 / 0.249 / 0.258 and 0.211 / 0.235 / 0.242, 889870f6 0.155 / 0.167 /
// 0.174; with digests 0.189 / 0.196 / 0.212, 0.205 / 0.219 / 0.234 and 0.196 / 0.217 / 0.221. The
// loads' medians, ms: 64 MB 20.8, 19.2 and 19.2 without digests, 21.6, 20.4 and 20.9 with them,
// 889870f6 26.3; 256 MB 77.6, 74.4 and 74.9, 88.1, 81.7 and 82.6, 889870f6 99.3. So the check as
// each cell is read costs more than the queued one did (a load 5 to 8 % longer than with the
// allocations alone): with a check that does nothing (the call kept) the 64 MB load took 17.2 to
// 18.0 ms against main's 19.3, so the check itself is about 2.3 ms of it, 2 ns a text, where the
// queued pass over texts and the numbers between them, zeroed, took about 1.7. Tried and left out:
// the check inline in the row's read for texts of up to 32 bytes (by bytes' classes, SSE2): every
// row loader grows to twice its size and the load is a third slower; the row's texts checked
// together at its end in one call (a list the generated row read hands over): no faster; 32 bytes
// at a time instead of 64: slower (the loop's end mispredicted for texts past 32 bytes).
// The landed build (fewer allocations, texts queued), on a quieter machine (load average 5.8 falling
// to 1.2, nothing else running), cores 11 (this build) and 12 (889870f6) taking turns, five passes
// each the median of five, load/copy min / median / max: 64 MB 0.218 / 0.225 / 0.226 without
// digests and 0.199 / 0.219 / 0.221 with them, against 0.154 / 0.168 / 0.172; 256 MB 0.240 / 0.259
// / 0.265 and 0.210 / 0.218 / 0.236, against 0.162 / 0.180 / 0.186. The loads' medians: 64 MB 18.9
// and 19.6 ms against 25.1, 256 MB 71.5 and 79.2 against 98.3; the copy at 13.4 to 17.0 GB/s.
// Again with the allocations counted by the benchmarks' shared counter (load average 3.2 falling to
// 1.2): 64 MB 0.224 / 0.232 / 0.240 and 0.214 / 0.214 / 0.220, against 0.165 / 0.169 / 0.177; 256 MB
// 0.245 / 0.251 / 0.262 and 0.230 / 0.232 / 0.238, against 0.178 / 0.180 / 0.187; the loads'
// medians 19.2 and 20.4 ms against 26.6, 76.9 and 83.5 against 100.6; the copy at 12.6 to 15.4 GB/s.
// Three more ways to check the texts in the read itself, each beside main's build (texts queued) on
// core 11 and 889870f6 on core 12, passes taking turns, median of five repetitions, on a quiet machine
// (load average 0.5 to 2.9 but for the third): the loads' medians in ms, without and with
// digests. The texts of each row checked together at the row's end, for every table (five passes):
// 64 MB 19.6 and 21.3 against main's 18.8 and 20.2, 256 MB 79.6 and 86.2 against 73.3 and 79.8
// (load/copy 0.189 and 0.186 against 0.201 and 0.191 at 64 MB). Leads and continuations told apart
// by their places in bit masks, for ASCII and three-byte texts, the look-ups only for the rest (three
// passes): 64 MB 20.0 / 19.6 / 20.6 without digests against 18.5 / 19.3 / 18.5, slower. The check taken in
// the digest's loop, the digest running a few kilobytes ahead of the rows (three passes, load 5 to 6.5, a
// test build beside them): 64 MB with digests 20.2 / 20.5 / 20.9 against 19.6 / 20.2 / 20.2, 256 MB 81.2 /
// 82.3 / 85.3 against 79.5 / 80.8 / 80.0, no faster (as with the digest along the rows' read before:
// its pass of its own is what brings the file into the cache). With no check at all (the bound, three
// passes): 64 MB 16.6 and 17.8 ms against 18.4 and 20.3, 256 MB 64.7
// and 73.4 against 71.5 and 80.7: the queued check is 9 to 12 % of a load, and every form of it in
// the read tried so far costs more. In these windows the copy ran at 13.6 to 17.7 GB/s and main's
// load/copy at 64 MB with digests read 0.191 to 0.205 by median: under 0.2 in three of four.
// Then the tables whose own hooks ran at a tenth of the others' speed, by each table's share of a
// load and its rate (64 MB with digests): the lottery display (2.3 %, 260 MB/s: a vector, a map node
// and a record a row) and the strengthen bonus (2.6 %, 470 MB/s: a map a row) keep their parts in
// one list of the table, the titles (1.6 %, 1,400 MB/s) their picture as a view of the row's text, the
// skills' sounds (2.7 %, 2,400 MB/s) one list of the table, and a cell's short decimal parts are read
// inline (the default skills at 590 MB/s, the equipment tips at 900). Rates after, same method: 520,
// 1,060, 2,570, 2,700 to 3,150, 850 and 1,160 MB/s. Allocations a row, all tables: 0.086 before, 0.028
// now. This build (a0c77415) and the session's first (6c0d443a) on core 11 in turn, 889870f6 on core
// 12, five passes, median of five repetitions each, load average 8.2 falling to 1.1 (nothing else
// running), load/copy min / median / max: 64 MB 0.213 / 0.223 / 0.226 without digests and 0.199 /
// 0.206 / 0.216 with them, against 0.190 / 0.204 / 0.219 and 0.186 / 0.186 / 0.210 for 6c0d443a and
// 0.146 / 0.160 / 0.166 for 889870f6; 256 MB 0.239 / 0.248 / 0.256 and 0.202 / 0.220 / 0.230, against
// 0.232 / 0.235 / 0.244 and 0.197 / 0.203 / 0.215, and 0.160 / 0.169 / 0.174. The loads' medians: 64
// MB 17.9 and 18.8 ms against 18.7 and 19.6 and 25.0; 256 MB 66.2 and 75.0 against 70.7 and 79.1 and
// 98.5; the copy at 14.7 to 18.3 GB/s.
// Then the check inline in each text's read, with the whole build compiled for processors with
// 64-byte registers (x86-64-v4: the best case for row loaders built a second time, with no dispatch
// at all), against the same build with the texts queued, core 11 in turn, three passes, load 3.3 to
// 6.4. A text under 64 bytes checked in one masked block, a longer one by a call, the queue kept
// only to mend: 64 MB 21.1 / 21.8 / 22.2 ms without digests against 18.5 / 18.7 / 19.2 and 21.8 /
// 22.1 / 22.4 with them against 19.3 / 19.7 / 19.9; 256 MB 78.9 / 79.7 / 81.9 against 70.5 / 70.6 /
// 71.6 and 85.7 / 86.7 / 89.1 against 77.4 / 77.4 / 78.6: 12 to 17 % slower, a check a text
// costing more than the queue's check a block. With a 32-byte block for texts under 32 bytes as well,
// 64 MB 25.0 / 25.1 / 25.7 without digests against 17.9 / 18.1 / 18.6: the branch on a text's length
// goes wrong too often. So the loaders are built once and the texts stay queued.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "TableSetGenerator.h"
#include "config/TableCatalogue.h"
#include "config/TableWriter.h"
#include "platform/Log.h"
#include "platform/Pages.h"
#include "platform/Singletons.h"

namespace {

using BenchTables::File;
using BenchTables::MakeFile;

// A table of the client's middle size: most hold fewer rows, the item and language tables more.
constexpr std::size_t kRowsPerFile = 250;

struct TableSet {
    std::vector<File> files;
    std::size_t bytes = 0;
    std::size_t rows = 0;
    std::size_t rounds = 0;
    std::string error;  // a file that its table's own load refuses
};

// Whole rounds, as many as come nearest to the size asked for.
TableSet MakeSet(std::size_t megabytes) {
    std::mt19937 rng(7);
    std::vector<const TableInfo*> tables;
    for (const TableInfo& t : TableCatalogue::All())
        if (t.declared())
            tables.push_back(&t);
    TableSet set;
    std::size_t n = 0;
    auto round = [&] {
        for (const TableInfo* table : tables) {
            File file = MakeFile(table, n++, kRowsPerFile, rng);
            try {
                file.table->check(file.bytes);
            } catch (const std::exception& e) {
                set.error = e.what();
            }
            set.bytes += file.bytes.size();
            set.rows += file.rows;
            set.files.push_back(std::move(file));
        }
    };
    round();
    const std::size_t roundBytes = set.bytes;
    const std::size_t want = megabytes << 20;
    const std::size_t rounds = std::max<std::size_t>(1, (want + roundBytes / 2) / roundBytes);
    for (std::size_t r = 1; r < rounds; ++r)
        round();
    set.rounds = rounds;
    std::fprintf(stderr, "%zu MB: %zu rounds of %zu tables, %.1f MB, %zu rows\n", megabytes, rounds,
                 tables.size(), static_cast<double>(set.bytes) / (1 << 20), set.rows);
    return set;
}

const TableSet& Set(std::size_t megabytes) {
    static std::vector<std::pair<std::size_t, std::unique_ptr<TableSet>>> sets;
    for (auto& [mb, set] : sets)
        if (mb == megabytes)
            return *set;
    // One set at a time in memory: the 256 MB set with its loaded tables is large enough.
    sets.clear();
    sets.emplace_back(megabytes, std::make_unique<TableSet>(MakeSet(megabytes)));
    return *sets.back().second;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// This thread's processor time: what the load itself took, whatever else the machine runs (time
// waiting for memory is counted, time while preempted is not).
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each iteration copies the set's bytes into memory kept from the last iteration (the limit), then
// loads every file into a new, empty table; the iteration's time is the load's. Each table is
// handed its file as a buffer of its own, untimed, as the resource read hands it over (the rows'
// texts stay in that buffer). The rates of both and their ratio are reported, so that one run
// tells how far the load is from the limit.
//
// Both are warm: every repetition first copies and loads the set once, untimed. Without it the
// first iteration of a repetition loaded into memory the allocator had given back to the system
// at the end of the last one (some 20,000 page faults at 256 MB, a load half as slow again), and
// at 256 MB, where a repetition is a few iterations (one, when that first load took longer than
// the minimum time), that iteration set the figure.
//
// The second argument: 1 where the size list gives each file's digest, which the load then computes
// to compare; 0 where it gives none, and none is computed.
void BM_LoadTablesAgainstCopy(benchmark::State& state) {
    const TableSet& set = Set(static_cast<std::size_t>(state.range(0)));
    const bool digests = state.range(1) != 0;
    if (!set.error.empty()) {
        state.SkipWithError(("a generated table is refused: " + set.error).c_str());
        return;
    }
    std::vector<std::string> copies;
    for (const File& f : set.files)
        copies.emplace_back(f.bytes.size(), '\0');
    std::vector<std::unique_ptr<ResBinaryFile>> tables;
    struct Times {
        double load = 0;
        double copy = 0;
        double loadCpu = 0;
        double copyCpu = 0;
        std::size_t allocations = 0;
    };
    auto once = [&](Times& times) {
        // Every table (and the language store) new and empty; the old ones are freed untimed.
        tables.clear();
        Engine::ResetSingletons();
        for (const File& f : set.files)
            tables.push_back(f.table->create());
        std::vector<Engine::BulkBytes> read;
        read.reserve(set.files.size());
        for (const File& f : set.files)
            read.emplace_back(f.bytes);

        const double copyCpuStart = ThreadSeconds();
        const auto copyStart = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < set.files.size(); ++i) {
            std::memcpy(copies[i].data(), set.files[i].bytes.data(), set.files[i].bytes.size());
            benchmark::DoNotOptimize(copies[i].data());
        }
        benchmark::ClobberMemory();
        const long long allocationsBefore = g_allocations.load(std::memory_order_relaxed);
        const auto loadStart = std::chrono::steady_clock::now();
        const double loadCpuStart = ThreadSeconds();
        for (std::size_t i = 0; i < set.files.size(); ++i) {
            // As the start-up load does from the packer's size list.
            tables[i]->ExpectRows(set.files[i].rows);
            if (digests)
                tables[i]->ExpectDigest();
            tables[i]->LoadBytes(std::move(read[i]));
        }
        benchmark::ClobberMemory();
        const double loadCpuEnd = ThreadSeconds();
        const auto loadEnd = std::chrono::steady_clock::now();
        times.allocations +=
            static_cast<std::size_t>(g_allocations.load(std::memory_order_relaxed) - allocationsBefore);
        times.copyCpu += loadCpuStart - copyCpuStart;
        times.loadCpu += loadCpuEnd - loadCpuStart;
        times.copy += Seconds(loadStart - copyStart);
        times.load += Seconds(loadEnd - loadStart);
        return Seconds(loadEnd - loadStart);
    };
    Times warmUp;
    once(warmUp);
    Times times;
    for (auto _ : state)
        state.SetIterationTime(once(times));
    tables.clear();
    Engine::ResetSingletons();
    const double n = static_cast<double>(state.iterations());
    const double mb = static_cast<double>(set.bytes) / (1 << 20);
    state.counters["MB"] = mb;
    state.counters["rounds"] = static_cast<double>(set.rounds);
    state.counters["load_MB/s"] = mb * n / times.load;
    state.counters["load_rows/s"] = static_cast<double>(set.rows) * n / times.load;
    state.counters["copy_MB/s"] = mb * n / times.copy;
    state.counters["copy_rows/s"] = static_cast<double>(set.rows) * n / times.copy;
    state.counters["load/copy"] = times.copy / times.load;
    // The same on processor time: on a machine busy with other work, preemption in either phase
    // moves the wall-clock ratio; this one only by what the phases themselves cost.
    state.counters["cpu_load/copy"] = times.copyCpu / times.loadCpu;
    // What the load allocates (operator new) for each row it reads.
    state.counters["allocs/row"] =
        static_cast<double>(times.allocations) / (static_cast<double>(set.rows) * n);
}

// 16, 64 and 256 MB show whether loading stays linear in the size of the set; the repetitions'
// medians ride out other work on the machine.
BENCHMARK(BM_LoadTablesAgainstCopy)
    ->ArgsProduct({{16, 64, 256}, {0, 1}})
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
