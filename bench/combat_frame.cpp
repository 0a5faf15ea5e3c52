// Casts in one world: many monsters in view, each casting every 2 s (the cast, then its effect
// list on three targets, applied through the cast records, each target showing a pooled hit
// effect), against the same world without casts in the same run; allocations per frame and per
// cast are counted. The player's own unit stands in the world, as it always does when casts
// arrive: without it no cast record is opened.
//
// Release tree, CPU us per unit and frame while casting, best and median of four interleaved runs
// at load 30: 100 units 0.17 / 0.29, 1,000 0.28 / 0.34, 5,000 0.89 / 1.12. Per unit and frame
// about 1,350 instructions and 27 to 31 first-level data cache misses at every size (callgrind);
// at 5,000 units 25 of them miss a 1 MB second level too. The timers (about four per unit) are
// stepped from the first cache line of each, the walks skip the effects' renderers, and the
// effect components' own steps are what is left.
//
// What was measured and tried since (release tree, one core, CPU us per unit and frame while
// casting, best / median of interleaved passes with main's build (889870f6) beside it, each build
// with its own libraries, the load named):
// - Where it grew (perf, main's build, load 20 to 24, ns per unit and frame at 100 / 5,000 units):
//   showing and hiding the pooled effects' trees (World::RefreshActive) 9.0 / 55, the per-frame
//   walk of every effect (RunUpdate and ParticleSystemBase::OnUpdate, which does nothing unless
//   the effect waits for its particles to end) 13.4 / 29.5, the units' machines 2.3 / 10.9, the
//   id look-ups 1.0 / 9.3, the cast records 3.2 / 20 (a tree of casters: SkillUseInfo::Check,
//   ShowRecord, Casts and the tree's rebalancing). The live effects are as many per unit at every
//   size (4.2 to 4.5: a hit effect lives its loop-once 3 s, its particles reporting no time when
//   loaded); what grows is where their lines are served: a removal, 3 s after the effect was last
//   touched, reads its three objects, their transforms, component and child lists and handle
//   slots from memory, one miss waiting on the one before.
// - Changed: a plain effect that waits for no end is marked in the update walk's list and passed
//   over without being read (it keeps its place, so the walk's order does not change; a kind with
//   an update of its own is walked as before); RefreshActive asks for an object's components,
//   children and handle slots at once instead of one after another; the cast records are found
//   by caster in a hash table instead of a tree. Callgrind (32 KB first level, a 512 KB second
//   level as this machine's, the 241 frames from the first cast on, per unit and frame), 5,000
//   units: 1,011 instructions, 22.2 first-level and 17.9 second-level read misses before, 988,
//   13.8 and 9.7 after; 100 units: 1,069, 25.5 and 2.4 before, 1,050, 16.2 and 2.0 after.
// - Side by side: load 22 to 24 (a test build beside it), four passes, 100 units 0.065 / 0.069
//   against 0.078 / 0.081, 1,000 units 0.123 / 0.142 against 0.160 / 0.169, 5,000 units 0.168 /
//   0.188 against 0.236 / 0.250; load 22 to 25, six passes, 0.066 / 0.070 against 0.077 / 0.089,
//   0.115 / 0.171 against 0.129 / 0.198, 0.158 / 0.195 against 0.189 / 0.229; load 4.8 to 6.8,
//   eight passes, 0.0625 / 0.0637 against 0.0677 / 0.0747, 0.087 / 0.116 against 0.105 / 0.153,
//   0.145 / 0.167 against 0.172 / 0.190. Per unit, 5,000 cost 2.3 to 3.5 times 100 pass by pass
//   in the three windows (2.3 to 2.6 by the best passes, 2.6 to 2.8 by medians), against 2.0 to
//   4.1 (2.5 to 3.0, 2.5 to 3.1): every size is cheaper, 5,000 units by 12 to 29 %, but the
//   100-unit frame lost its walk of effects too and the growth stays far from 1.25.
//   Without casts nothing changed (0.0064 to 0.0066 at every size, three passes, load 24).
// - What is left growing (perf, this build, load 20, ns per unit at 100 / 5,000): RefreshActive
//   8.6 / 47, the cast records' check 0.6 / 8.6, the machines 2.3 / 10, the id look-ups 1.2 /
//   8.8, the transforms' positions 0.2 / 4.9, the removal's particle stop 0.8 / 5.3. RefreshActive
//   now waits mostly on each child object's first line and on the component and child lists, each
//   a heap block of its own: fewer misses would take an effect's objects, lists and transforms
//   into fewer lines (an effect living past its particles is what the loop-once rule asks).
// - Changed since: showing or hiding an object with children walks a list the object keeps of
//   its tree (its objects in the walk's order, their components and handles), made again when
//   any object in it changes its component or child list (each change takes a number never used
//   before; the list is checked object by object, parent first, so nothing gone is read). All of
//   a tree's lines are asked for at once instead of one object's lists after another's. A removal
//   timer names its effect, and a step visiting many timers fetches each one's effect in five
//   steps, 10 to 2 timers ahead (its handle, the effect, its object and lists, its tree's list,
//   the tree's objects and components). A cast's hit looks its targets up side by side. Side by
//   side with main's build (a7b674ba), one core, six interleaved passes, load 10.4 to 14.7 (other
//   builds running): 100 units 0.0566 / 0.0582 against 0.0611 / 0.0619, 1,000 units 0.0587 /
//   0.0673 against 0.0638 / 0.0770, 5,000 units 0.1077 / 0.1106 against 0.1449 / 0.1509. Per unit,
//   5,000 cost 1.83 to 2.09 times 100 pass by pass (1.90 by the best, 1.90 by medians), against
//   2.33 to 2.48 (2.37, 2.44): still not within 1.25. The same, as committed (the look-ahead's
//   address of a listed object's shape taken apart from the object), six passes at load 8.7 to
//   9.9: 0.0650 / 0.0661 against 0.0681 / 0.0698, 0.0784 / 0.1159 against 0.1093 / 0.1515, 0.1235
//   / 0.1373 against 0.1684 / 0.1970; 1.85 to 2.38 times (1.90, 2.08) against 2.40 to 3.03 (2.47,
//   2.82). The pool then fetching the next four units it will hand out in steps (each spawn
//   one step nearer), six passes at load 4.1 to 4.8: 100 units 0.0594 / 0.0610 against 0.0619 /
//   0.0663, 1,000 units 0.0581 / 0.0711 against 0.0708 / 0.1553, 5,000 units 0.1017 / 0.1235
//   against 0.1400 / 0.1846; 1.71 to 2.18 times (1.71, 2.02) against 2.26 to 2.79 (2.26, 2.79).
//   What grows now (perf, ns per unit at 100 /
//   5,000, load 8): showing the spawned effect's tree (its object and transform, popped from the
//   pool a frame after it went in and out of the caches since) and hiding it 1.7 / 7.1, the
//   targets' look-ups 0.5 / 5.5 (three misses each, side by side), the timers' step 0.9 / 4.1,
//   the units' machines 1.9 / 5.1, the components' enabled checks 0.3 / 3.1.
// - Where it grows now (callgrind, 32 KB first level and a 1 MB second level as this machine's,
//   only the measured frames (Measure), per unit and frame, main's build): 100 units 854 instructions, 19.2
//   first-level and 1.7 second-level read misses; 5,000 units 835, 16.6 and 12.8. The per-phase
//   counters (us_messages, us_walks, us_timers, us per unit and frame) put the growth in the walks
//   (0.078 at 100 units to 0.153 at 5,000, main's build at load 23; 0.059 to 0.075, this build at
//   load 13) and the timers' removals (0.035 to 0.064; 0.026 to 0.034); the messages stay under
//   0.02. At 5,000 the walks hold 7.3 of the 9.9 misses left after the change below: the units'
//   machines and states 4.5 (the casts' hits applied from them 1.7, some 100 misses a cast: three
//   targets, each a hit state, a damage figure and a spawned effect of some 23 misses), the walk
//   itself 1.8 (each unit's first two lines), the unit's own step 1.0; the removals 2.1, mostly
//   asked for ahead by the timers' look-ahead. The world holds, at 100 units, 1.2 MB in the object
//   and transform arenas and 3.2 MB of heap, at 5,000 units 54.8 and 58.0 MB (12.2 and 10.6 without
//   casts): an effect is three objects (the pooled unit, the model's copy and its particle object),
//   three components and three transforms, some 1.9 KB of the arenas and 2.1 KB of heap. The 22,000
//   effects a crowd keeps playing are some three times the last level's 32 MB, so a removal, 3 s
//   after its spawn, can only find its lines in memory.
// - Changed: a navigation agent with nothing to walk (every server-driven unit keeps one of speed
//   0) is marked idle in the update walk's list and passed over without being read
//   (platform/NavAgent.h); it was 1.5 second-level misses a unit and frame at 5,000, 25
//   instructions doing nothing. Callgrind at 5,000 units: 835 instructions, 16.6 first-level and
//   12.8 second-level read misses before, 795, 13.8 and 9.9 after. Side by side with main's build
//   (0e7917bb), one core, six interleaved passes each (best / median, this build first): load 20 to
//   23, 100 units 0.0673 / 0.0787 against 0.0688 / 0.0753, 1,000 units 0.0756 / 0.1095 against
//   0.0854 / 0.1179, 5,000 units 0.1378 / 0.1480 against 0.1376 / 0.1617; load 9 to 11, 0.0681 /
//   0.0885 against 0.0724 / 0.0859, 0.0793 / 0.0981 against 0.0815 / 0.1216, 0.1273 / 0.1350
//   against 0.1319 / 0.1455; load 21 to 22, 0.0675 / 0.0764 against 0.0699 / 0.0782, 0.0830 /
//   0.0999 against 0.0961 / 0.1036, 0.1259 / 0.1457 against 0.1324 / 0.1423; load 32 to 35, 0.0678
//   / 0.0694 against 0.0696 / 0.0743, 0.0780 / 0.0864 against 0.0817 / 0.0979, 0.1276 / 0.1422
//   against 0.1275 / 0.1383; load 8 to 9, 0.0636 / 0.0885 against 0.0681 / 0.0834, 0.0715 / 0.0930
//   against 0.0746 / 0.0907, 0.1226 / 0.1336 against 0.1225 / 0.1281. By the best passes the 100-
//   and 1,000-unit frames are cheaper in every window, 5,000 the same in three and 3.5 and 4.9 %
//   cheaper in two. Per unit, 5,000 cost 1.18 to 2.65 times 100 pass by pass (1.87 to 2.05 by the
//   best, 1.51 to 2.05 by medians), against 1.14 to 2.65 (1.80 to 2.00, 1.54 to 2.15): fewer misses
//   at the second level do not make 5,000 much cheaper, as those lines were, it seems, mostly found
//   in the last level; what costs is what comes from memory, the effects' lines above all. Not
//   within 1.25. Without casts 23 to 32 % cheaper by the best passes, three passes at load 18 to
//   19: 100 units 0.0085 / 0.0086 against 0.0110 / 0.0113, 5,000 units 0.0071 / 0.0081 against
//   0.0105 / 0.0127.
// - Split: the same casts with a skill that shows nothing on its targets (CastingNoHitEffect).
//   Interleaved with the casting frame and main's build (fad02f34), one core, us per unit and
//   frame, best / median: load 4.5 to 8.0, six passes, 100 units 0.0261 / 0.0297, 1,000 0.0223 /
//   0.0248, 5,000 0.0251 / 0.0318 without the hit effects, 5,000 costing 0.96 to 1.16 times 100
//   pass by pass, against 1.48 to 2.21 with them (main 1.09 to 2.16); load 3.5 to 5.2, four passes,
//   0.0321 / 0.0325, 0.0275 / 0.0306, 0.0331 / 0.0433, 1.03 to 1.40 times, against 1.70 to 2.13
//   (main 1.75 to 1.93). The hit effects' share of the frame (with less without, pass by pass) is
//   0.019 to 0.037 at 100 units and 0.069 to 0.096 at 5,000: at these loads what grows is the
//   effects. Once, at load 21 (one pass, not interleaved), the frame without them grew 2.6 times
//   too (by its phase counters): the units' machines (the current state's first line), the casts'
//   state and hit handling, the targets' look-ups, each a line of its own object, when others share
//   the last level. A hook letting the per-frame walk fetch a unit's machine and current state in
//   two steps, 8 and 4 entries ahead (its first lines 12 ahead), was dearer at every size (six
//   passes at load 11.8 to 14.1: 100 units 0.0590 to 0.1077 against 0.0509 to 0.0657, 5,000 units
//   0.1010 to 0.1226 against 0.0917 to 0.1148), as such hooks were in the world frame: not kept.
// - Where the casting frame goes at 5,000 units (perf with call graphs, the measured frames only,
//   load 16): the hit effects' spawns 20 % (the pool's show, the removal timer's start, the
//   placement), the timers' step 27 %, of it the effects' removals 17 % (the pool's hide: the
//   tree's switch and the move under the pool's holder, which keeps the world placement, 6 % of the
//   frame in its matrices), the rest the units' machines and the casts' records. Measured as
//   experiments, neither kept (each changes what the game does): the effects living 0.4 s instead
//   of their 3 s (2,750 live instead of 22,250, an eighth), four interleaved passes at
//   load 16.2 to 16.7: 5,000 units 0.0821 to 0.1705 against 0.1045 to 0.1324, 5,000 costing 1.31 to
//   2.65 times 100 against 1.75 to 1.93, so the effects' memory outgrowing the last level is a part
//   of the growth, not all of it; the pool's hide keeping the local placement instead (a pooled
//   effect would keep a scaled parent's scale no more), four passes at load 13.5 to 16.9: 5,000
//   units 4 to 14 % cheaper pass by pass, 100 units too, the ratio the same (1.81 to 1.95 against
//   1.55 to 2.27).
// - Changed: a freed effect standing directly under the effects' root waits there, switched off,
//   instead of moving under its pool's holder (and back on its next play); one locked to a unit
//   still moves, keeping its world placement. Interleaved with the build before (branch tip
//   01b5f15e), each with its own libraries, one core, us per unit and frame while casting, best /
//   median: load 9.0 to 9.5, four passes, 100 units 0.0457 / 0.0465 against 0.0511 / 0.0517,
//   1,000 0.0454 / 0.0478 against 0.0506 / 0.0522, 5,000 0.0873 / 0.0892 against 0.0938 /
//   0.0969; load 6.8 to 7.3, three passes, 0.0496 / 0.0524 against 0.0557 / 0.0568, 0.0500 /
//   0.0715 against 0.0560 / 0.0686, 0.0915 / 0.1089 against 0.1037 / 0.1121. Every size 5 to 12 %
//   cheaper, the growth the same: 5,000 cost 1.84 to 2.34 times 100 pass by pass, against 1.80 to
//   2.04. Without casts unchanged (three passes at load 9.1 to 10: 0.0062 to 0.0075 both).
// - Where it goes now (perf with call stacks, the measured frames only, main's build (3480e860),
//   load 11 to 14, ns per unit and frame at 100 / 1,000 / 5,000 units, each sample put where the
//   nearest of these is on its stack): the hit effects' spawns 10.7 / 12.0 / 17.9, their removals
//   with the timers' step 14.5 / 21.0 / 39.9, the cast records 10.9 / 10.7 / 26.6, the units'
//   machines 10.9 / 11.2 / 31.1, the hits and casts on the units 1.7 / 2.3 / 7.3, the targets'
//   look-ups 1.5 / 1.9 / 4.4, the messages 4.3 / 4.1 / 6.8, the frame's walk 9.0 / 7.2 / 6.0; in
//   all 68 / 73 / 142. Without the hit effects (CastingNoHitEffect, same load) the records are 7.5
//   / 11.8 / 9.5 and the machines 8.8 / 14.6 / 16.5: besides their own cost, the effects' lines
//   push the units' out of the caches. In the spawns at 5,000 the timer's start (StartTimer and
//   TimeTask::Restart) was 6.6 of the 17.9, against 0.7 at 100: a spawn starts its removal timer
//   from a spare one a whole life old (the timer of the life just ended is still in the timers'
//   lists), read from memory.
// - Changed: the pool's look-ahead, two spawns before a unit is handed out, fetches the spare
//   timers the unit will start again; the unit keeps its timer and particle lists in its own lines
//   (core/SmallList.h), so the look-ahead finds the spares without one more heap block. StartTimer
//   and Restart at 5,000 units: 1,012 samples (4 kHz, 7,305 frames) before, 186 after (7,908).
//   Side by side with main's build, one core, CPU us per unit and frame while casting, best /
//   median: load 8.1 to 10.0, four passes, 100 units 0.0559 / 0.0571 against 0.0550 / 0.0568,
//   1,000 0.0901 / 0.0970 against 0.0933 / 0.1042, 5,000 0.1233 / 0.1276 against 0.1297 / 0.1348;
//   load 9.9 to 12.5, six passes, 100 units 0.0544 / 0.0559 against 0.0541 / 0.0562, 5,000 0.1046
//   / 0.1305 against 0.1105 / 0.1357, 5,000 cheaper in every pass; load 11.3 to 14.8 (a build
//   running), four passes, 5,000 0.1169 / 0.1241 against 0.1026 / 0.1119, dearer in three. The
//   100-unit frame the same, 5,000 some 4 % cheaper in 11 of 14 passes; 5,000 cost 1.92 to 2.34 times
//   100 per unit pass by pass, against 1.93 to 2.42: far from 1.25.
// - Changed: the log's full history writes a new line over its oldest one instead of freeing it and
//   making another (each cast logs a line while the debug log is on, as it is by default). The
//   log's write at 5,000 units, of the measured frames' samples: 224 of 5,113 (4.4 %) before, 80
//   of 4,627 (1.7 %) after; the cast's log line in all 5.9 % and 3.2 %. Side by side with the
//   build before, five passes at load 11.1 to 12.5, best / median: 100 units 0.0531 / 0.0551
//   against 0.0516 / 0.0541, 1,000 0.0572 / 0.0642 against 0.0542 / 0.0592, 5,000 0.1006 /
//   0.1082 against 0.0985 / 0.1086: within the noise.
// - Both changes against main's build (3480e860), four passes at load 14.2 to 16.8 (a build of the
//   test tree running), best / median: 100 units 0.0536 / 0.0549 against 0.0535 / 0.0544, 1,000
//   0.0563 / 0.0610 against 0.0563 / 0.0583, 5,000 0.0996 / 0.1087 against 0.0959 / 0.1137; 5,000
//   costing 1.86 to 2.06 times 100 per unit pass by pass, against 1.77 to 2.24. At this load the
//   two builds cannot be told apart. What grows is the memory the crowd's effects keep: some 22,000
//   effects of three objects, three transforms and three components each, 90 MB between the arenas
//   and the heap, against a 32 MB last level shared with the other cores' work; their removals 3 s
//   after their spawns read them from memory and push the units' lines out. Within 1.25 would take
//   an effect of a few lines (its particles stepped from a dense array, not a tree of objects).
// - What an effect holds (the counters growth_mb, what the casts added since before the warm-up,
//   and effects_made, those playing and those pooled): 5,000 units 81.14 MB with hit effects
//   against 6.49 without, over 23,523 effects 3,174 bytes each (1,872 of them in the arenas); 1,000
//   units 3,221, 100 units 3,214: the same at every size. Of the arenas' share: three objects of
//   200 bytes (the pooled unit, the model's copy, its particle object), three transforms of 160,
//   the unit's component 328, the particle system 136 and its renderer 184 (1,728). A fresh effect,
//   once its model is in place, keeps 10 heap blocks of 1,043 bytes (the model's loader kept by the
//   unit, the objects' component and child lists, the copy's held asset, its name); a played one
//   adds its removal timer and the spare it is started again from, some 200 bytes each, and its
//   tree's list.
// - Where it goes (perf with call stacks, the measured frames only, one core, load 8 to 10, main's
//   build 935ecfef, ns per unit and frame at 100 / 1,000 / 5,000 units, each sample put where the
//   nearest of these is on its stack): the timers' step with the effects' removals 7.8 / 11.0 /
//   24.9, the units' machines 6.3 / 7.7 / 23.1, the cast records 6.2 / 7.5 / 18.0, the hit effects'
//   spawns 8.5 / 8.5 / 15.3, the frame's walk 6.6 / 5.3 / 5.6, the messages 1.1 / 1.1 / 3.7, the
//   targets' look-ups 1.0 / 1.1 / 3.7; in all 42.6 / 45.9 / 97.4. Four passes on one core at load
//   9.9 to 11.0, us per unit and frame (the phase counters' sum), best / median: 100 units 0.0422
//   / 0.0446, 1,000 0.0416 / 0.0511, 5,000 0.0844 / 0.0967, 5,000 costing 2.00 to 2.36 times 100
//   pass by pass; without the hit effects 0.0216 / 0.0219, 0.0193 / 0.0197, 0.0265 / 0.0313,
//   1.22 to 1.87 times. The removals, the machines and the records all grow: what a crowd's
//   effects keep, 75 MB, is read back from memory at each removal and crowds the units' own lines
//   out of the last level.
// - Changed: a hit effect whose model is one particle system standing where the unit stands keeps
//   that system and its renderer on the pooled unit's own object (copied from the model's copy,
//   which is then dropped): one object and one transform instead of three each. Side by side with
//   main's build (6bee63f2), one core, four interleaved passes at load 17.2 to 19.4, ns per unit
//   and frame best / median: 100 units 45.9 / 47.5 against 47.0 / 48.3, 1,000 44.4 / 46.1 against
//   46.2 / 46.6, 5,000 81.0 / 87.7 against 83.6 / 90.1; 5,000 costing 1.76 to 1.92 times 100 pass
//   by pass, against 1.67 to 2.07. An effect holds 1,990 bytes at 5,000 units (2,025 at 100)
//   against 3,174 (3,208).
// - Changed: such units share their kind's load (one use of the path's loader among them) and drop
//   their own loader at their first removal. Four interleaved passes at load 8.4 to 11.5: 100
//   units 45.5 / 46.5 against main's 46.3 / 46.9, 1,000 43.5 / 45.8 against 43.3 / 44.7, 5,000
//   79.7 / 87.1 against 78.6 / 85.6 (the same within the noise), 5,000 costing 1.75 to 2.00 times
//   100 against 1.70 to 1.92. An effect holds 1,750 bytes at 5,000 units (1,088 in the arenas, 662
//   of heap), against 3,174 (1,872 and 1,301).
// - Changed: a removed effect gives its timers back to one list shared by every effect, and a spawn
//   starts the oldest of it again (free by then, touched a few frames before), instead of each
//   unit keeping its last timer and a spare. Six interleaved passes at load 3.9 to 6.2: 100 units
//   46.1 / 47.2 against main's 46.9 / 48.9, 1,000 44.4 / 49.5 against 44.6 / 54.6, 5,000 82.5 /
//   97.2 against 83.7 / 94.6; 5,000 costing 1.79 to 2.29 times 100 pass by pass (median 2.00),
//   against 1.79 to 2.18 (1.90): the time the same within the noise. An effect holds 1,294 bytes
//   at 5,000 units, 1,332 at 100 (against 3,174 and 3,209), 30 MB for the crowd's 23,523 instead
//   of 75: still about the last level's 32 MB, and the units' own lines beside it. What a removal
//   and a spawn read now (one object, its transform, the unit, its particle system and renderer,
//   their handles) still comes from memory 3 s after it was last touched.
// - Changed: a hit effect at a point whose kind's model is one plain particle system ending before
//   its 3 s removal plays, once a unit of its kind has loaded, from a packed list on the effects
//   root (world/combat/effects/PackedEffects.h): a 56-byte slot (its place, its start, its particle
//   clock), no object shown or hidden, no removal timer; the oldest leave first. The painter draws
//   the list at the root's place from the same clock and settings. Interleaved with main's build
//   (0863ce9e), one core, ns per unit and frame (the phase counters' sum) best / median, eight
//   passes at load 10.0 to 16.2: 100 units 24.2 / 24.4 against 41.7 / 42.5, 1,000 21.6 / 22.7
//   against 42.0 / 45.0, 5,000 28.0 / 35.0 against 86.9 / 90.8; 5,000 costing 1.13 to 1.79 times
//   100 pass by pass (median 1.44) against 2.04 to 2.34 (2.15). With the root's inverse placement
//   kept while the root stays put (each spawn made it again), six passes at load 15.3 to 16.6: 100
//   units 22.9 / 23.1 against 42.4 / 43.8 (main), 1,000 20.9 / 21.6 against 41.8 / 44.7, 5,000
//   27.4 / 31.6 against 82.1 / 93.3; 1.19 to 1.84 times (median 1.36) against 1.50 to 2.87
//   (2.06). The casting frame is now within 1 to 3 ns of the one without hit effects at every size
//   (21.4, 18.8 and 30.4 by medians in the same passes), which grows as much: 1.09 to 1.97 times
//   (median 1.42). Where it goes (perf with dwarf call stacks, the measured frames, load 12, each
//   sample put where the nearest of these is on its stack; this build at 100 / 5,000 units): the
//   units' machines 25 / 31 %, the cast records 19 / 20 %, the messages 17 / 15 %, the hits on the
//   units 6 / 10 %, the timers 8 / 8 %, the hit effects 4 / 5 % (about 1 and 1.7 ns), the walk 11 /
//   5 %; main's build: the hit effects 27 / 30 % (about 12 and 27 ns). An effect holds 136 bytes at
//   5,000 units (growth_mb less the frame without hit effects, 3.2 MB over 23,520 effects) against
//   1,294: the slots in a ring of 32,768 (1.8 MB, 81 bytes a live effect) and some 1,000 units made
//   in the first frames, before the first unit of the kind had loaded, which wait in their pool.
//   What grows now is the casts' own handling on the units, not the effects.
// - Changed: the hit units made while a kind's first model loaded go at their removal once the kind
//   plays from the list, bar four kept in the pool. Six interleaved passes with main's build at
//   load 8.0 to 10.0, best / median: 100 units 22.1 / 22.4 against 41.0 / 41.4, 1,000 20.0 / 20.2
//   against 39.4 / 39.6, 5,000 23.7 / 29.8 against 77.3 / 87.3; 5,000 costing 1.07 to 1.61 times
//   100 pass by pass (median 1.32, within 1.25 in three of six) against 1.88 to 2.29 (2.11); the
//   frame without hit effects 1.04 to 1.51 (1.19) against 1.11 to 1.66 (1.25), without casts 0.89 to
//   1.03 against 0.86 to 0.90 (6.5 / 5.2 / 6.2 ns against 6.9 / 5.4 / 6.0 by medians). An effect
//   holds 90 bytes at 5,000 units (2.0 MB over 22,534), 81 of them its share of the ring (32,768
//   slots of 56 bytes), against 1,294.
//   Six more passes at load 11.5 to 13.8 (a test run beside them): 100 units 22.3 / 22.9 against
//   41.3 / 41.7, 1,000 20.4 / 20.8 against 41.1 / 43.9, 5,000 26.4 / 31.8 against 85.5 / 90.3; 1.15
//   to 1.55 times (median 1.38) against 2.07 to 2.32 (2.16). Not yet within 1.25 by medians; what
//   is left growing is the casts' handling on the units (perf as above, this build at 100 / 5,000
//   units): the units' machines 24 / 33 %, the cast records 18 / 20 %, the messages 18 / 15 %, the
//   hits on the units 6 / 10 %, the timers 9 / 7 %, the walk 12 / 6 %, the hit effects 4 / 4 %.
//
// The units' own work in the casting frame (release tree, one core, ns per unit and frame, best /
// median of interleaved passes against main's build (0863ce9e) run beside it, the load named):
// - Where it went at 5,000 units (perf, main's build, load 10 to 17, share of the samples and ns):
//   the timers 10.1 % (10.6; their step's own code 4.1 %, nearly all of it waiting on each due task's
//   second line, where its look-ahead pointer lay, only the first being fetched ahead), the units'
//   machines 4.6 % (4.8, one miss on the current state's first line), the casts' check and its
//   targets' look-ahead 5.7 % (6.0, the stored lists' effects read one after another), the id
//   look-ups 2.5 % (2.6), a cast state's start 3.9 % (4.0: its target's look-up, line and
//   transform, each waiting on the one before), the cast's effects message 2.3 % (2.4: the caster's
//   line and its record). At 100 units each is a fifth to a half of that.
// - Changed: a task's fields lie in the order a step reads them (its look-ahead and ticks first, the
//   callbacks after) and a step of many fetches every line of a task ahead, not the first; the spare
//   timers' ring fetches every line of the next one (a restart writes them all). A cast's stored
//   effects are fetched with its targets' look-ups. A cast's message starts its target's look-up
//   beside the caster's and fetches the target's first lines, then its transform's, and the
//   caster's record, for the state's start and the effects' message later in the frame; the
//   effects' message fetches the caster's line it reads last before filling the cast's record.
// - After (perf, as committed, load 8 to 11): the timers 7.8 % (8.0 ns; their step's own code 1.2 %,
//   a restart 0.7 %, 0.8 before), the check and look-ahead 3.9 % (4.1), the id look-ups 1.1 % (1.1),
//   the state's start 1.3 % (1.4), the two messages' own code 0.2 %; the machines 5.5 % (5.6), as
//   they were.
// - Side by side, the timers' change alone, load 9.4 to 13.3, six passes: 100 units 45.8 / 47.6
//   against 46.1 / 48.0, 1,000 44.8 / 48.8 against 44.7 / 48.0, 5,000 83.2 / 95.0 against 92.7 /
//   95.5. All but the spare timers' fetch: load 10.3 to 12.1, six passes, 46.3 / 47.7 against 46.1 /
//   46.9, 43.7 / 45.8 against 44.0 / 47.6, 72.7 / 80.2 against 84.4 / 88.7, 5,000 costing 1.56 to
//   1.80 times 100 pass by pass (median 1.67) against 1.83 to 2.04 (1.89); load 22.6 to 23.6, four
//   passes, 46.3 / 46.8 against 45.8 / 46.5, 43.7 / 44.7 against 45.1 / 48.0, 79.1 / 83.0 against
//   89.4 / 91.0, 1.67 to 1.87 (1.77) against 1.92 to 2.12 (1.97); load 29.7 to 30.8, four passes,
//   49.3 / 50.8 against 48.5 / 48.9, 50.0 / 53.4 against 52.9 / 53.5, 89.0 / 91.9 against 100.6 /
//   102.3, 1.73 to 1.86 (1.81) against 1.95 to 2.19 (2.10). As committed: load 5.0 to 5.9, six
//   passes, 47.9 / 50.1 against 50.0 / 50.6, 46.8 / 51.4 against 45.8 / 51.7, 81.1 / 89.5 against
//   82.5 / 100.2, 1.66 to 1.91 (1.78) against 1.61 to 2.05 (1.97); load 5.3 to 11.4, six passes,
//   47.8 / 50.6 against 47.6 / 51.0, 47.3 / 55.5 against 46.1 / 59.3, 85.2 / 94.1 against 90.9 /
//   109.3, 1.66 to 2.25 (1.85) against 1.91 to 2.53 (2.13). Without the hit effects (load 13 to
//   17.7, four passes): 26.7 / 26.8 against 26.1 / 27.1, 23.0 / 23.4 against 22.8 / 23.6, 31.1 /
//   33.7 against 33.2 / 37.2, 1.16 to 1.33 (1.20) against 1.21 to 1.56 (1.32). Without casts the
//   same (100 units 7.1 both, 5,000 5.8 / 6.3 against 6.1 / 6.6, load 20 to 28). The 100-unit frame
//   the same, 5,000 some 10 % cheaper by medians; not within 1.25.
// - What is left growing (perf, ns at 100 / 5,000, this build before the fetches for a cast's
//   state and record, load 6 to 8): World::RefreshActive 1.6 / 9.8, the units'
//   machines 1.7 / 3.9, the targets' look-ahead (the stored lists read 0.6 s after they came) 0.4 /
//   2.6, the skill state's step 0.8 / 2.5 (its end reads the unit's record), the hits on the units
//   (OnHit, OnShowHitEffect, the animator's flags) 0.6 / 6.8. Each is a line of its own object,
//   served from memory at 5,000 while the crowd's effects fill the last level. The machines' miss
//   would go only if a state that waits for a timer were not stepped until it fires (the flag
//   living where the machine reads it), which changes who owns the flag a timer writes.
// - The world frame (world_units.cpp, its Units case) against main's build: load 27.8 to 29.3,
//   five passes, 5,000 costing 1.19 to 1.23 times 100 (5 of 5 within 1.25) against 1.19 to 1.26 (4
//   of 5); load 22.4 to 24, eight passes, 1.12 to 1.20 against 1.10 to 1.21; load 7.5 to 8.9, six
//   passes, 1.08 to 1.19 against 1.08 to 1.27; load 10.1 to 11.5, six passes, 1.25 to 1.31 against
//   1.16 to 1.34: neither build holds 1.25 in every window.
// - On top of the packed hit effects (main f65b9744, this branch merged into it, the header left
//   aside), twelve interleaved passes at load 2.0 to 2.3: 100 units 28.3 / 28.8 against 27.9 /
//   28.7, 1,000 25.0 / 25.5 against 24.8 / 25.4, 5,000 30.5 / 34.5 against 30.7 / 36.2; 5,000
//   costing 1.04 to 1.58 times 100 pass by pass (median 1.21, 9 of 12 within 1.25) against 1.10
//   to 1.82 (1.25, 5 of 12). There, at 5,000 (perf, share of the samples, this build against
//   main's): the units' machines 9.3 % against 9.0 % and the skill state's step 6.2 % against 5.8 %
//   are the largest left, the timers 5.7 % against 5.6 %; the effects' message 0.7 % against 4.7 %,
//   the state's start with its target's position 2.2 % against 7.1 %, the id look-ups 2.5 % against
//   3.5 %, the check and its look-ahead 5.4 % against 7.5 %.
//
// A unit's state that only waits, measured (release tree, one core, CPU ns per unit and frame (the
// benchmark's CPU time over the units), best / median of interleaved passes against main's build
// (91f113c1) run beside it, each with its own libraries, the load named):
// - Where it went (perf, main's build, load 11, share of the samples at 100 / 5,000 units): the
//   units' machines and states 20.8 / 28.0 % (the generic step alone 7.9 / 10.2 %, nearly all of it
//   the current state's first line, read to step a state that does nothing, and the state let go a
//   change later, read again to drop it; the skill state's end 2.8 / 4.4 %, its unit's record
//   read for the unit's kind; the idle state's step 3.8 / 3.6 %; IsState 2.1 % at 5,000, the state
//   read for its kind).
// - Changed: a state with nothing to do until its timer ends, an animation event comes or the state
//   changes (a standing unit, a cast waiting for its animation's end, a hit waiting for its clip, a
//   fight idle) tells its machine so, from its entry on; the machine does not step it until one of
//   them wakes it (the state's timer names the unit by handle, so a unit gone by then is left
//   alone), and a unit whose queue has nothing to come due then rests out of the frame's walk, as
//   an idle navigation agent does. The machine keeps the current state's kind on its own line and
//   lets the state left go at once (nobody asks a unit's machine for its previous one); a cast's
//   end reads the unit's kind from its state.
// - Side by side, eight passes at load 11.3 to 23.2 (a test build and the demo beside the first
//   two): 100 units 23.2 / 24.5 against 28.8 / 29.6, 1,000 19.7 / 20.8 against 25.0 / 26.0, 5,000
//   20.5 / 22.3 against 26.5 / 32.7; 5,000 costing 0.84 to 1.77 times 100 pass by pass (median
//   0.93, 6 of 8 within 1.25, the two above at load 23: 1.70 and 1.77) against 0.92 to 1.89 (median
//   1.11, 6 of 8; 1.88 and 1.89 in those two). Eight more at load 9.9 to 11.3 (the test suite
//   running at -j6 beside them): 23.4 / 24.3 against 28.2 / 29.1, 19.8 / 20.6 against 24.9 / 25.5,
//   21.1 / 25.1 against 28.6 / 31.9; 0.90 to 1.81 (median 1.03, 5 of 8 within 1.25; 1.49, 1.74 and
//   1.81 in three passes running together) against 1.01 to 1.79 (median 1.10, 6 of 8). Eight more
//   at load 7.2 to 11.2, nothing else of ours running: 24.2 / 25.2 against 28.3 / 29.8, 20.2 / 21.1
//   against 25.2 / 26.5, 22.4 / 25.2 against 33.2 / 36.6; 0.88 to 1.14 (median 1.01, 8 of 8 within
//   1.25) against 1.15 to 1.53 (median 1.23, 6 of 8). Every size is 15 to 32 % cheaper by medians;
//   in a quiet pass 5,000 units cost less per unit than 100, but when other cores' work shares the
//   last level both builds grow 1.5 to 1.9 times in the same passes: at 5,000 units the world holds
//   12.4 MB in the arenas and 19.8 MB of heap, and what the casts read of it is served from memory
//   then. Without the hit effects, the first window: 22.3 / 22.9 against 27.0 / 27.9, 18.4 / 19.5
//   against 23.2 / 23.9, 18.8 / 20.4 against 25.5 / 28.8; 0.84 to 1.77 (median 0.89) against 0.91
//   to 1.79 (1.04). Without casts the units rest: 3.0 / 3.2, 1.4 / 1.5, 1.3 / 1.3 against 7.2 /
//   7.2, 5.2 / 5.2, 5.6 / 6.0 (0.40 to 0.46 times against 0.78 to 0.85). The world frame
//   (world_units.cpp, its Units case, moving units, which keep stepping), eight passes at load 19.6
//   to 23.1: 107.2 / 108.6, 123.1 / 125.1, 121.6 / 126.1 against 106.3 / 108.7, 121.5 / 124.3,
//   119.2 / 123.6; 1.11 to 1.24 (median 1.17, 8 of 8 within 1.25) against 1.12 to 1.16 (1.14, 8 of
//   8). The demo's steady frame (scripts/demo, 60 s, main thread), interleaved, load 10 to 13: p95
//   0.180 and 0.185 ms against 0.185 and 0.185.
// - Where it goes now (perf, load 11, share at 100 / 5,000 units, this build against main's): the
//   units' machines and states 6.7 / 9.0 % against 20.8 / 28.0 %, the cast records 12.3 / 17.7 %
//   against 10.1 / 11.9 %, the timers 8.4 / 8.3 % against 7.1 / 7.2 %, the walk 7.3 / 6.2 % against
//   6.8 / 5.9 %, the id look-ups (GetCharacter: the own unit's check, one probe of the index of
//   units and the handle's slot) 6.1 / 5.1 % against 4.8 / 4.3 %, some 1.5 and 1.1 ns: they do not
//   grow and were left as they are. What is left growing is the cast records' check and look-ahead
//   (SkillUseInfo::PrefetchTargets and ShowRecord, the stored lists read 0.6 s after they came).
//
// All of it against the build where this work began (889870f6), each with its own libraries, one
// core (the least busy at each pass), interleaved, CPU ns per unit and frame, best / median, 5,000
// against 100 per unit pass by pass:
// - Load 10.4 to 13.8, ten passes: 100 units 42.5 / 42.7 against 118.2 / 122.1, 1,000 37.1 / 37.3
//   against 151.8 / 166.9, 5,000 45.0 / 48.7 against 203.9 / 213.8; 1.03 to 1.29 times (median
//   1.13, 8 of 10 within 1.25) against 1.67 to 1.92 (1.75, 0 of 10).
// - Load 16.0 to 19.1 (a test build beside), eight passes: 42.5 / 42.8 against 121.0 / 122.2, 37.7
//   / 38.1 against 156.8 / 171.5, 48.8 / 52.7 against 210.6 / 216.1; 1.14 to 1.67 (median 1.24, 5
//   of 8) against 1.72 to 2.01 (1.77, 0 of 8).
// - Load 16.7 to 23.2, eight passes: 42.7 / 43.3 against 120.7 / 122.5, 37.6 / 38.5 against 148.2 /
//   180.5, 49.8 / 56.7 against 204.4 / 223.8; 1.16 to 1.62 (median 1.31, 3 of 8) against 1.68 to
//   1.97 (1.81, 0 of 8). With the last level shared with other cores' work, 5,000 units still grow
//   past 1.25; what grows is spread over the casts' handling on the units (perf over the whole run,
//   load about 17, ns per unit and frame at 100 / 5,000: the machines' step 1.2 / 4.3, the targets'
//   look-ahead 0.9 / 3.9, the hit effect's call 0.5 / 3.3, the animator's flags 0.4 / 2.3, the
//   records 0.9 / 2.7), each a unit's line served from memory; no one of them is the growth.
// - Load 13.8 to 17.0 (the walk tests beside), eight passes: 42.4 / 42.6 against 118.1 / 121.5,
//   37.5 / 37.9 against 141.3 / 155.8, 44.7 / 48.2 against 196.5 / 207.4; 1.05 to 1.52 (median
//   1.13, 7 of 8) against 1.62 to 1.78 (1.72, 0 of 8). In all 34 passes: 23 within 1.25, against 0.
// - Without casts, medians of the four windows: 100 units 5.3 to 5.4 against 10.2 to 10.3, 1,000
//   2.8 against 8.8 to 8.9, 5,000 2.6 against 12.1 to 13.3; 0.46 to 0.48 times pass by pass against
//   1.07 to 1.34 (medians 1.19, 1.28, 1.29, 1.22).
//
// The units' kind asked by a virtual call instead of a dynamic cast (release tree, one core, CPU ns
// per unit and frame, best / median, interleaved with main's build (b1933c57) and the build where
// this work began (889870f6), each with its own libraries, the load named):
// - Where main's build stood, eight passes at load 17.2 to 20.5: 100 units 43.2 / 43.8, 1,000 39.2
//   / 39.5, 5,000 46.6 / 49.9; 1.06 to 1.29 times (median 1.14, 6 of 8 within 1.25), against 116.4
//   / 118.3, 161.4 / 170.7, 211.0 / 217.2, 1.79 to 1.88 (1.82, 0 of 8).
// - Tried, not kept: the cast's hit fetching, beside its targets' first lines, their machines, dead
//   flags, model controllers and the slots of their bones and animation controllers, a step each
//   for all targets: four passes at load 16 to 19, 5,000 units 48.4 / 51.1 against main's 43.9 /
//   46.8 (the 100-unit frame the same): the steps wait on each line in turn where the hits waited
//   beside other work.
// - Changed: a cast's caster, and a move's or a stop's unit, is found server-driven by a virtual
//   call (CharacterBase::AsDriven) instead of a dynamic cast, whose search of the class tree
//   compared type names; a standing unit asks its kind whether it plays idle moods instead of two
//   casts. Eight passes at load 29.1 to 37.3 (two builds and the demo beside them): 100 units 41.9
//   / 43.0 against main's 43.3 / 43.8 and 116.9 / 120.5, 1,000 38.0 / 38.8 against 39.8 / 40.5 and
//   175.7 / 182.8, 5,000 51.3 / 53.1 against 50.7 / 56.3 and 207.3 / 232.1; 5,000 costing 1.18 to
//   1.40 times 100 pass by pass (median 1.24, 5 of 8 within 1.25) against main's 1.16 to 1.39
//   (1.28, 3 of 8) and 1.73 to 2.35 (1.93, 0 of 8). Eight more at load 17.6 to 31.0 (a test build
//   beside them): 42.0 / 42.2 against 43.2 / 43.4 and 116.6 / 119.5, 37.6 / 38.3 against 39.0 /
//   39.4 and 146.0 / 155.7, 43.1 / 43.7 against 44.0 / 48.8 and 201.0 / 216.0; 0.99 to 1.28 (median
//   1.03, 7 of 8) against 1.01 to 1.21 (1.13, 8 of 8) and 1.67 to 1.98 (1.79, 0 of 8). At load 30
//   and more it holds 1.25 by the median only just; what grows is a unit's lines served from
//   memory, as above.
//
// With the timers' step fetching ahead only while some timer names an object far away (a removal's
// effect), against 889870f6, release trees, each pass pinned to one core (13), five passes
// alternating, median of three repetitions, load 25.8 to 48.7 (other builds beside them), ms a
// frame min / median / max: 100 units 0.00226 / 0.00240 / 0.00404 against 0.00630 / 0.00662 /
// 0.00888, 1,000 units 0.0190 / 0.0241 / 0.0341 against 0.0825 / 0.110 / 0.288, 5,000 units 0.105
// / 0.113 / 0.142 against 0.787 / 0.865 / 1.40. Per unit, 5,000 cost 0.94 times 100 by medians
// against 2.61: the gain holds.
//
// The demo's steady frame with the fight it plays now (scripts/demo, 90 s, main thread, kills 7,
// pick-ups 7, potions 20 or 21, about 63 hit effects, no deaths, level 1), five runs pinned to core
// 13, p95 min / median / max: main's build (00109608) alone, load 0.3 to 37, 0.185 / 0.195 / 0.205
// ms. Where its slow frames went (perf on the main thread, each sample put in its frame, the frames
// at or over the p95 against the rest): a third of them held the message stack's placement, a walk
// over every widget on the screen (each one's world matrix, panel, alpha and geometry derived
// through its parents) made for each new floating line and again every 0.25 s while lines stood,
// 0.4 ms and more a time (in one run 41 frames over 0.3 ms, this build's 7); the hit effects,
// packed, were under 1 % of the main thread's time. Changed: a run nobody sees (no window, picture,
// UI dump or script) leaves the message stack and the popups where they stand, as it leaves the
// floating numbers unmade. A seen run's walk hands each widget its parent's panel and world matrix
// (the product the transform makes, in its order) instead of deriving them through every parent
// again; two seen runs (the demo with an input script that only waits), main's build beside on the
// other core, load 10.5 to 13.8: p95 0.180 and 0.185 ms against 0.195 and 0.185, mean 0.110 and
// 0.123 against 0.126 and 0.116: within the noise. This build, five runs on core 13 with main's
// build on core 14 beside them, load 5.2 to 12.8: p95 0.140 / 0.165 / 0.180 ms against 0.170 /
// 0.180 / 0.205 (mean 0.070 to 0.111 against 0.090 to 0.134). The combat frame with casts, five
// passes on core 13, each the median of three, load 5.8 to 14.3, ms a frame: 100 units 0.00223 /
// 0.00223 / 0.00226, 1,000 0.0187 / 0.0189 / 0.0191, 5,000 0.105 / 0.109 / 0.116; per unit, 5,000
// cost 0.94 to 1.03 times 100 (median 0.98): the gain holds.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/WinMain.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/SkillDefManager.h"
#include "config/TableWriter.h"
#include "core/MessageBase.h"
#include "core/PoolManager.h"
#include "core/TimeTaskManager.h"
#include "core/resources/ResourceSystem.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/ObjectArena.h"
#include "platform/TestWorld.h"
#include "protocol/block_12xxx.pb.h"
#include "protocol/block_14xxx.pb.h"
#include "world/combat/CombatProcessers.h"
#include "world/combat/effects/EffectManager.h"
#include "world/player/MainCharacter.h"
#include "world/player/MainCharacterController.h"
#include "world/units/CharacterManager.h"
#include "world/units/MessageCharacterController.h"
#include "world/units/PlayerMeshControl.h"
#include "world/units/UnitProcessers.h"

namespace {

using namespace NetWorkMessage;
constexpr float kDelta = 1.0f / 30.0f;
constexpr int kFramesPerCast = 60;  // every 2 s at 30 frames a second
constexpr std::int64_t kOwnId = 9'000'000;

template <class H>
void Queue(const std::string& body) {
    static MessageBase* cache = nullptr;
    if (!cache)
        cache = H::GetBuilder()->TakeReturned();
    MessageBase* h = cache;
    if (h) {
        cache = h->m_nextFree;
        h->m_nextFree = nullptr;
        h->m_pooled = false;
    } else {
        h = H::GetBuilder()->Create();
    }
    h->Create(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), nullptr);
    MessageProcesser::instance().AddMessage(h);
}

struct World {
    explicit World(bool hitEffects) {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(1'000'000);
        MessageCreater::CreateMsgBuilder();
        world.WriteResource(
            "Effect/hit_flash.xml",
            "<Object name=\"hit_flash\"><Object name=\"Spark\"><ParticleSystem duration=\"0.4\" "
            "startLifetime=\"0.3\" rateOverTime=\"0\"/></Object></Object>");
        world.WriteResource("ResourcePathList.xml",
                            "<root><e head=\"hit_flash\" value=\"Effect/hit_flash\" type=\"1\"/></root>");
        OrrinCommon::ResLoader::ResourceSystem::Init(nullptr);
        TableWriter monsters;
        MonsterPropertyDef row;
        row.m_id = 100;
        row.m_monster_type = 1;
        row.m_scale = 1;
        row.SavePublicData(monsters);
        MonsterPropertyDefManagerInstance::instance().LoadBytes(monsters.Take());
        TableWriter skills;
        SkillDef skill;
        skill.m_id = 90001;
        skill.m_type = 1;
        skill.m_animationID = 1;
        skill.m_animatingCD = 800;
        if (hitEffects)
            skill.m_recipientRes = "hit_flash";
        skill.SavePublicData(skills);
        SkillDefManagerInstance::instance().LoadBytes(skills.Take());
    }
    ~World() { WinMain::PinServerTime(std::nullopt); }

    void AddOwnUnit() {
        Engine::SceneObject* o = Engine::SceneObject::Create("own");
        auto* holder = o->AddComponent<MainCharacter>();
        auto* unit = o->AddComponent<MainCharacterController>();
        holder->m_control = unit;
        world.Step(1, kDelta);
        unit->Info().m_ID = kOwnId;
        unit->transform()->set_position({50, 0, 50});
    }

    void Populate(int units, bool casting) {
        for (int i = 0; i < units; ++i) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            look.set_id(i + 1);
            look.set_monster_data_id(100);
            look.set_hp(1'000'000);
            look.set_hpmax(1'000'000);
            look.set_x((i % 100) * 100000);
            look.set_y((i / 100) * 100000);
            Queue<Processergs2c_look_info_monster>(look.SerializeAsString());
        }
        MessageProcesser::instance().Update();
        // Each unit has a body, which is what a hit effect is shown on.
        for (int i = 0; i < units; ++i)
            if (auto* unit = dynamic_cast<MessageCharacterController*>(
                    CharacterManager::instance().GetCharacter(i + 1))) {
                Engine::SceneObject* body = Engine::SceneObject::Create("Body");
                body->transform()->SetParent(unit->transform(), false);
                unit->set_MeshController(body->AddComponent<PlayerMeshControl>());
            }
        Engine::Loop::RunFrame(kDelta);
        count = casting ? units : 0;
    }

    [[gnu::noinline]] void Frame() {
        ++frame;
        casts += (count + kFramesPerCast - 1 - static_cast<int>(frame % kFramesPerCast)) / kFramesPerCast;
        const std::int64_t now = 1'000'000 + frame * 33;
        WinMain::PinServerTime(now);
        // The units whose turn it is this frame cast at their three neighbours.
        for (int i = static_cast<int>(frame % kFramesPerCast); i < count; i += kFramesPerCast) {
            cast.set_casterid(i + 1);
            cast.set_skillid(90001);
            cast.set_targetid((i + 1) % count + 1);
            cast.set_time(now);
            cast.SerializeToString(&body);
            Queue<Processergs2c_use_skill>(body);
            effect.Clear();
            effect.set_casterid(i + 1);
            effect.set_time(now);
            effect.set_skillid(90001);
            for (int t = 1; t <= 3; ++t) {
                auto* entry = effect.add_effectlist();
                entry->set_targetid((i + t) % count + 1);
                auto* hit = entry->add_effects();
                hit->set_effect_type(2);
                hit->set_data(7);
                entry->add_effects()->set_effect_type(3);
            }
            effect.SerializeToString(&body);
            Queue<Processergs2c_skill_effect>(body);
        }
        const auto t0 = Clock::now();
        MessageProcesser::instance().Update();
        const auto t1 = Clock::now();
        Engine::Loop::RunFrame(kDelta);
        const auto t2 = Clock::now();
        TimeTaskManager::instance().Update();
        const auto t3 = Clock::now();
        phases[0] += std::chrono::duration<double, std::micro>(t1 - t0).count();
        phases[1] += std::chrono::duration<double, std::micro>(t2 - t1).count();
        phases[2] += std::chrono::duration<double, std::micro>(t3 - t2).count();
    }

    using Clock = std::chrono::steady_clock;
    double phases[3] = {0, 0, 0};
    Engine::TestWorld world;
    ProtoNetWorkMessage::gs2c_use_skill cast;
    ProtoNetWorkMessage::gs2c_skill_effect effect;
    std::string body;
    int count = 0;
    long long frame = 0;
    long long casts = 0;
};

// The objects' and transforms' arenas and the heap, in bytes.
double Held() {
    return static_cast<double>(Engine::detail::ObjectArena::Process().inUse() +
                               Engine::detail::ObjectArena::Transforms().inUse() + mallinfo2().uordblks);
}

// Every hit effect made: those playing and those waiting in their pool.
double EffectsMade() {
    double made = static_cast<double>(ParticleSystemManager::instance().m_set.size() +
                                      EffectManager::instance().PackedCount());
    auto& pools = Common::Pool::Orrin::PoolManager::instance().m_poolSet;
    if (auto it = pools.find("hit_flash"); it != pools.end())
        if (auto* pool = dynamic_cast<Common::Pool::Orrin::UnitPool<ParticleSystemBase>*>(it->second.get()))
            made += static_cast<double>(pool->FreeCount());
    return made;
}

// Apart from the set-up and warm-up, so that a profiler can be told to look at this alone.
[[gnu::noinline]] long long Measure(World& w, benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        w.Frame();
        ++frames;
    }
    return frames;
}

void Run(benchmark::State& state, bool casting, bool hitEffects = true) {
    World w(hitEffects);
    const int units = static_cast<int>(state.range(0));
    w.AddOwnUnit();
    w.Populate(units, casting);
    const double heldBefore = Held();
    // Warm-up: every unit casts once and the re-checks of the first casts have run.
    for (int i = 0; i < 4 * kFramesPerCast; ++i)
        w.Frame();
    const long long before = g_allocations.load();
    const long long castsBefore = w.casts;
    for (double& p : w.phases)
        p = 0;
    const long long frames = Measure(w, state);
    const double allocations = static_cast<double>(g_allocations.load() - before);
    const long long casts = w.casts - castsBefore;
    state.counters["units"] = units;
    if (frames > 0) {
        const double per = static_cast<double>(frames) * units;
        state.counters["us_messages"] = w.phases[0] / per;
        state.counters["us_walks"] = w.phases[1] / per;
        state.counters["us_timers"] = w.phases[2] / per;
    }
    // What the world holds: the objects' and transforms' arenas, and the heap.
    state.counters["arena_mb"] = static_cast<double>(Engine::detail::ObjectArena::Process().inUse() +
                                                     Engine::detail::ObjectArena::Transforms().inUse()) /
                                 1e6;
    state.counters["heap_mb"] = static_cast<double>(mallinfo2().uordblks) / 1e6;
    // What the casts added, cast records and states included; less the same without hit effects,
    // over the effects made, it is what one effect holds.
    state.counters["growth_mb"] = (Held() - heldBefore) / 1e6;
    state.counters["effects_made"] = EffectsMade();
    state.counters["live_effects"] = static_cast<double>(ParticleSystemManager::instance().m_set.size() +
                                                         EffectManager::instance().PackedCount());
    state.counters["packed_effects"] = static_cast<double>(EffectManager::instance().PackedCount());
    state.counters["allocs_per_frame"] = frames ? allocations / static_cast<double>(frames) : 0.0;
    if (casts > 0)
        state.counters["allocs_per_cast"] = allocations / static_cast<double>(casts);
}

void BM_CombatFrame_NoCasts(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_CombatFrame_NoCasts)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CombatFrame_Casting(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_CombatFrame_Casting)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same casts with a skill that shows no effect on its targets: what the hit effects cost is the
// difference, and what grows without them is the casts' own handling on the units.
void BM_CombatFrame_CastingNoHitEffect(benchmark::State& state) {
    Run(state, true, false);
}
BENCHMARK(BM_CombatFrame_CastingNoHitEffect)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
