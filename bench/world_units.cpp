// Server-driven units in one world: the frame cost of many monsters, each with a model and an
// overhead head, moving and stopping through the message dispatcher; and a burst of player looks
// handled in one frame. Both against an empty world's frame in the same run.
//
// What was measured and tried, oldest first (release tree, one core unless said, us per unit and
// frame unless said, best / median of interleaved passes, the load named):
// - At first (load 30): 100 units 0.21 / 0.28, 1,000 0.22 / 0.37, 5,000 0.94 / 1.39. The work is
//   linear, some 2,500 instructions and 37 first-level misses per unit and frame at either size
//   (callgrind); what grows is where the misses are served: at 5,000 nearly all also miss a 1 MB
//   second level, as each unit's state lies in some ten scattered objects. Components that
//   override no walk stay out of the walks, the flags the walks read sit beside each component's
//   vtable pointer, and a unit is found by id in one index.
// - The id look-up was a fifth of the frame at 5,000, two misses (the index's slot and the
//   handle's generation). The unit's pointer in the slot changed nothing. The message queue now
//   starts each unit's look-up four and two messages ahead, and a unit with no pending action
//   reads no list node (look-up 17 % of the samples to 6 %); within the noise side by side (ms per
//   frame at 5,000: 1.97 / 2.33 against 2.39 / 3.04, and 2.74 / 3.45 against 2.58 / 4.77).
// - A monster's walks and stops take its kept move and idle states: within the noise (5,000 units
//   1.86 / 1.99 ms against 1.80 / 1.97, load 7 to 9), 5,000 still 1.6 to 1.7 times 100 per unit.
// - Earlier fetches do not pay: a hook letting each component fetch its reads a few components
//   ahead (4/2, 10/5) moved the stalls into the hook and cost 15 to 35 % at 100; a walk list of one
//   line per component with up to seven named lines, fetched 6, 12 or 16 ahead, cost 4 to 16 % at
//   100 and gained nothing at 5,000; a component keeping its object's transform beside its flags
//   was within the noise at load 15. Random 64-byte reads in 19 MB with 13 ns of work each take
//   27 ns a read, 18 ns fetched 8 ahead, 13 ns 16 ahead: a fetch needs some 200 ns to land.
// - Fewer pages: scene objects and components come from one arena in huge pages, a spawn's
//   objects side by side (platform/ObjectArena.h); a unit takes its queue's nodes again; a
//   component keeps its object's transform beside its pointer, a head its bind's. The heap in
//   huge pages alone (the C library's switch) took 5,000 units from 0.68 to 0.46 in one window at
//   load 3 and changed nothing in another at load 10. Side by side (load 6): 100 units 0.212 /
//   0.221 against 0.219 / 0.239; 1,000 0.254 / 0.292 against 0.268 / 0.282; 5,000 0.334 / 0.409
//   against 0.405 / 0.552; 5,000 cost 1.6 times 100 per unit (best), against 1.8 to 2.5 before.
//   What grew then (perf, ns per unit at 100 / 5,000): the head's follow 7.5 / 25, the machine's
//   step into its state 6.9 / 18, the move's handler 8.6 / 19 and its look-ahead 10 / 19, the
//   animator's look-ups on each stop and start 6 / 32.
// - Fewer lines per unit (callgrind, 32 KB first level and a 512 KB second level as this machine's,
//   some forty frames at 5,000 units, per unit and frame): 37.0 second-level read misses and 3.6
//   write misses before, 32.5 and 3.1 after; 2,946 instructions before, 2,883 after. A moving
//   unit's path lies inside its move state (a move message and a step read one object less); a
//   component's places in the world's lists are 32 bits, which brings every component's own fields
//   24 bytes nearer its vtable; a transform's parent, position and rotation come first, one line
//   for a step that reads them instead of two; a head's follow reads its fields from one place (the
//   head's step 4.6 misses to 3.6), the unit its machine, queue and record pointer from another (a
//   monster's move 3.1 to 1.6); the record's position and speed share 16 aligned bytes; a clip
//   without events is stepped without reading its clip list; an idle's release and its wing set
//   their bool without asking the animator first whether it has it. Side by side with the build
//   before, one core (3), eight passes each, load 6 to 7 (other builds running): 100 units 0.200 /
//   0.201 against 0.209 / 0.211; 1,000 units 0.245 / 0.247 against 0.249 / 0.251; 5,000 units 0.270
//   / 0.285 against 0.279 / 0.286; at load 10 to 11, six passes: 100 units 0.200 / 0.200 against
//   0.209 / 0.211, 1,000 units 0.244 / 0.247 against 0.248 / 0.253, 5,000 units 0.305 / 0.329
//   against 0.286 / 0.319; at load 6 to 8, eight passes: 100 units 0.200 / 0.203 against 0.208 /
//   0.212, 1,000 units 0.246 / 0.247 against 0.251 / 0.256, 5,000 units 0.284 / 0.359 against 0.292
//   / 0.317, and twelve passes of 5,000 alone 0.279 / 0.307 against 0.264 / 0.309. The 100- and
//   1,000-unit frames are cheaper in every window; 5,000 is within the noise. Per unit, 5,000 cost
//   1.35 to 1.42 times 100 (best), as the build before did in the same windows (1.34 to 1.41): the
//   100-unit frame got cheaper too. The combat frame at 1,000 units with casts stays at 0.21 to
//   0.22 ms (0.21 to 0.27 before), the world frame at 0.25 ms. The unit's record and its kept
//   states taken from the object arena in huge pages instead of the heap: 5,000 units 0.313 / 0.362
//   against 0.300 / 0.338 (eight passes, load 8 to 10), not kept; the whole heap in huge pages (the
//   C library's switch, this build, five passes at load 9 to 10) 0.257 / 0.271 against 0.264 /
//   0.296. Objects in the arena on 64-byte boundaries (each object's first line holds its vtable
//   pointer and flags, its own fields start on the next): 30.8 read misses instead of 32.5
//   (callgrind), but 5,000 units 0.301 / 0.372 against 0.291 / 0.329 (eight passes, load 8 to 10),
//   not kept. What is left at 5,000 (misses per unit and frame): the update walk's 3.0 (each unit's
//   and animator's first line), the head's step 6 (1.8 steps a frame: its first line, its fields,
//   its bind's handle slot, the record, two transforms), the machine's step into its state 2.4, the
//   message's handler, payload and look-ups some 8, the animator's step 1.2. Each is a line of an
//   object of its own; fewer would take the objects themselves together, not their fields.
// - Transforms in an arena of their own, each on whole lines (Transform.h): a unit's transform lay
//   among its spawn's objects, more than a kilobyte from the next unit's, and the move step stalled
//   on it (perf: the transform's position 1.2 ns per unit at 100, 33 at 5,000); side by side they
//   take 192 bytes each in the order they were made, and the processor fetches the next ones itself
//   (the position drops out of the profile). One core (3), interleaved with the build before, eight
//   passes each, load 6.5 to 6.9: 100 units 0.202 / 0.204 against 0.202 / 0.205; 5,000 units 0.265
//   / 0.294 against 0.379 / 0.423; 5,000 cost 1.31 times 100 per unit (best), against 1.87. In
//   other windows the build before varies more: six passes each at load 10, 5,000 units 0.273 /
//   0.295 against 0.319 / 0.352; six at load 8 to 9.5, 0.272 / 0.295 against 0.264 / 0.317 (1,000
//   units 0.237 / 0.240 against 0.242 / 0.246); eight at load 6 to 7.5, 0.282 / 0.309 against 0.297
//   / 0.373. The median at 5,000 is 7 to 30 % lower in every window, the best in three of four;
//   5,000 cost 1.31 to 1.38 times 100 per unit (best), against 1.31 to 1.87, and 1.24 in a quiet
//   window (load 4 to 5, this build alone). Tried beside it and not kept (six passes each against
//   it, same window): the same arena on 16-byte blocks, 160 bytes apart, within the noise (0.256 /
//   0.273 and 0.267 / 0.270 against 0.269 / 0.279 and 0.254 / 0.266); the walks fetching each
//   component's transform two ahead, 0.283 / 0.292 against 0.259 / 0.275, and two lines of the
//   unit's machine two ahead, 0.259 / 0.264 against 0.249 / 0.252 (and 3 % more at 100); fetching
//   components eight ahead instead of four, 0.259 / 0.279 against 0.253 / 0.256; the kept states in
//   an arena of their own, 0.289 / 0.310 against 0.262 / 0.266 (100 units 2 % cheaper); the records
//   in one, 0.277 / 0.293 against 0.263 / 0.271; the kept states asked from the one after the last
//   handed out (the one before is most often still held), 0.264 / 0.279 against 0.258 / 0.275 and 2
//   % more at 100; a unit's machine letting the state it leaves go at once instead of keeping it as
//   the previous one (perf puts a fifth of the machine's step on dropping the count of the state
//   left a change before, a cold line), 0.301 / 0.312 against 0.259 / 0.273. What grows now (perf,
//   ns per unit at 100 / 5,000): the head's step 7.6 / 31, the machine's step into its state 7.4 /
//   23 (the state's first line, and the count of the state it left), the move's look-ahead 11 / 24,
//   the animator's parameters 0 / 30.
// - The message path (core 11, other builds and benchmarks running beside, the load named). The
//   messages now come as the client gets them: one stream of frames a frame, read into a
//   connection's cutter a chunk at a time and cut once, each body decoded where it lies, the
//   handlers taken from the cutter's cache and queued once per cut. Before, each body lay in a heap
//   string of its own and was queued alone, a lock each; `BM_WorldFrame_UnitsFromStrings` keeps
//   that road. Main's build, eight passes at load 4 to 7: 100 units 0.198 / 0.201 cut from the
//   stream against 0.207 / 0.211 from strings, 5,000 0.262 / 0.313 against 0.294 / 0.377. The
//   small crowd stood on row 0, and a coordinate of 0 is left out of a body: its moves were some 14
//   bytes, decoded inside the parser's own buffer, the large crowd's 25 with two more long varints,
//   decoded on the road that copies the tail (DoneFallback and NextBuffer 0 to 9.5 ns per unit,
//   the varints 5 more). The rows now start one off the axis: 100 units 0.199 to 0.216 (best, load
//   10), every ns of it in the decode (perf), 5,000 0.293 and 0.297: 5,000 cost 1.47 times 100 per
//   unit with the old rows and 1.38 with the new, the difference the bodies' length, not the crowd.
// - Heap blocks start on 16 bytes, so a handler (56 bytes) or a payload mostly spans two lines, and
//   only the first was fetched ahead; both are now, in the drain and at the cutter's take. Alone,
//   twelve passes at load 1.2 to 1.4: 100 units 0.212 / 0.216 against 0.213 / 0.215, 5,000 0.271 /
//   0.301 against 0.284 / 0.322, 5,000 costing 1.28 times 100 per unit (best) against 1.33; twelve
//   at load 9: 5,000 0.281 / 0.377 against 0.324 / 0.456; in three noisier windows (load 1.4 to 9)
//   nothing shows: 0.308 / 0.342 against 0.307 / 0.324, 0.323 / 0.383 against 0.325 / 0.387, 0.291 /
//   0.309 against 0.288 / 0.315. Perf at 5,000 (load 7): the move's look-ahead, which reads the
//   handler's payload pointer, 33 to 26 ns per unit, the drain 5.6 to 3.1. With
//   the heap in huge pages beside it (below, which showed nothing of its own): 0.248 / 0.275
//   against 0.272 / 0.312 (ten, load 8 to 14), 0.282 / 0.309 against 0.288 / 0.333 (twelve, load 4
//   to 10), 0.266 / 0.323 against 0.290 / 0.339 (ten, load 6 to 10). Main's build in a window of its
//   own (load 7 to 9, the old rows, from strings): 100 units 0.203 / 0.206, 1,000 0.241 / 0.248,
//   5,000 0.282 / 0.304.
//   Tried, not kept: the heap grown into huge pages from the start of main (a block of 24 MB
//   freed from its own mapping lifts the C library's mapping threshold, a second one then grows the
//   heap and stays as its top, marked for huge pages before use; 16 of the 18 MB heap of 5,000
//   units then lay in huge pages, as with the library's switch). Fed from strings, 5,000 units
//   0.289 / 0.325 against 0.303 / 0.336 (load 2) and 0.287 / 0.324 against 0.291 / 0.364 (load 10,
//   fourteen passes); cut from the stream, with the switch in one build, 0.267 / 0.321 against
//   0.265 / 0.335, 0.272 / 0.288 against 0.275 / 0.288 and 0.294 / 0.412 against 0.281 / 0.377:
//   page walks cost where every body is a heap block of its own, not measurably once the bodies
//   lie in the cutter's buffer. The client's start was no slower with it (BM_ClientToServerList,
//   medians of nine, 24.5 ms against 25.8 on the sample tables, 85.9 against 91.4 on 64 MB). A
//   third look-up step, two messages ahead, resolving the unit and fetching its first line and its
//   machine's: 100 units 0.199 to 0.212, 5,000 within the noise. Both lines of an index slot: within
//   the noise. A move's next-position block fetched with the look-up: 100 units 0.214 to 0.221,
//   5,000 the same. Every fetch further ahead (handlers 16, payloads 11, look-ups 6 and 3): 5,000
//   units 0.342 / 0.417 against 0.307 / 0.382 (twelve passes, load 6 to 7). Left alone, as they cost the same
//   at 100 and 5,000 and cutting them alone would raise the ratio: the unit's cast (__dynamic_cast and its
//   type walk, 3 % of the 5,000 frame; the index holds server-driven units only, so it could be a static one)
//   and the decode's clear, which frees a move's next-position block and takes a new one for every body.
// - The heads and the animator (callgrind as above, 20 frames at 5,000 units after 16 to warm, per
//   unit and frame): 33.2 second-level read misses and 2.7 write misses before, 31.2 and 2.4 after;
//   2,527 instructions before, 2,417 after (100 units: 2,359 and 2,248). The head's 1.8 steps a
//   frame were the fixed steps, 50 a second in 30 frames: the follow only sets the head's place
//   from the record, the bind and the cameras, so a head now follows in the frame's last fixed step
//   only (the fixed walk and heads 6.0 misses to 4.7). A stop or start read the animator's
//   parameter list, its state links, its list of raised states, the clip list and its name strings;
//   a bool's state, its clip's figures and when it was raised now sit beside its value, the states
//   playing and faded from are places in the clip list (the unit's animator path 3.6 misses to
//   2.5). By where they are read: the heads and the fixed walk 1.3 fewer, the animator 1.4 fewer,
//   the update walk 0.75 more (the smaller animator lies otherwise across lines). These heads have
//   no UI camera: their follow ends at the camera check, after reading their fields and the bind's
//   handle slot, so the projection and placement a player's heads do are not measured. Side by side
//   with the build before, one core (6), twelve passes each at load 1.3 to 2.0 (best / median): 100
//   units 0.195 / 0.196 against 0.202 / 0.203, 5,000 units 0.257 / 0.270 against 0.270 / 0.286
//   (5,000 cost 1.32 / 1.38 times 100 per unit, against 1.34 / 1.41); twelve more in a noisier
//   window right after (load 1.2 to 1.4, 5,000 spread 0.30 to 0.52): 100 units 0.196 / 0.200
//   against 0.202 / 0.208, 5,000 0.304 / 0.377 against 0.322 / 0.376; eight at load 11 to 14 and
//   twelve at 6 to 7 together: 100 units 0.195 / 0.199 against 0.202 / 0.206, 5,000 0.265 / 0.310
//   against 0.298 / 0.328. Twelve at load 6.6 to 7.6: 100 units 0.195 / 0.203 against 0.205 /
//   0.218, 5,000 0.306 / 0.379 against 0.353 / 0.412. The 1,000-unit frame 0.24 ms against 0.27
//   (one run each). The lists declared by a layout taken out of the animator's first lines, and a
//   set whose state is found reading no clip declarations: 30.3 read misses instead of 31.2, but
//   the animator's own went up by 0.2 (its step and state change read other lines of it) and the
//   rest came from other objects placed elsewhere in the arena once the animator's size changed;
//   not kept.
// - The transforms' arena, the message path's fetches and the heads and animator together, against
//   the build before them, both fed from the stream with the rows off the axis, eight interleaved
//   passes each on one core: load 3 to 6 (core 13), 100 units 0.221 / 0.226 against 0.223 /
//   0.231, 1,000 units 0.239 / 0.253 against 0.256 / 0.268, 5,000 units 0.294 / 0.343 against
//   0.402 / 0.471; load 1 (core 4), 0.210 / 0.221 against 0.218 / 0.224, 0.233 / 0.242 against
//   0.247 / 0.255, 0.291 / 0.309 against 0.322 / 0.443; load 2 to 4 (core 3), 0.219 / 0.228
//   against 0.225 / 0.237, 0.242 / 0.247 against 0.249 / 0.265, 0.271 / 0.315 against 0.326 /
//   0.433. Per unit, 5,000 cost 1.24 to 1.38 times 100 (best), against 1.45 to 1.81.
// - Handle slots: a new object took the last slot freed, so after one crowd had gone the next
//   one's objects took slots in the order the last one's were destroyed, one line each anywhere in
//   a 960 KB table at 5,000 units (a unit, its scene object, its mesh controller and its animator
//   at slots such as 20022, 20012, 18773 and 1984), while the benchmark's first crowd and the
//   100-unit one lay in order. A new object now takes the lowest free slot, found in a bit set of
//   the free ones, so a spawn's objects lie side by side whatever went before (platform/Object.cpp).
//   Each build's own libraries (a copy of the benchmark alone runs whatever libraries were built
//   last), one core (13), eight interleaved passes each. The lowest slot kept in a binary heap, load
//   4 to 8: 100 units 0.211 / 0.221 against 0.217 / 0.226, 5,000 units 0.241 / 0.246 against 0.263
//   / 0.280; again, with 1,000: 100 units 0.219 / 0.230 against 0.217 / 0.231, 1,000 units 0.227 /
//   0.232 against 0.232 / 0.237, 5,000 units 0.248 / 0.258 against 0.274 / 0.315; but the heap's
//   steps on every object made and destroyed showed in the burst of player looks (five passes
//   of the three builds interleaved, load 11 to 13, median us per look): 1,000 looks 1.40 with the
//   heap, 1.29 with the bit set, 1.22 before; 5,000 looks 3.04, 2.34 and 2.64. The bit set, load 10
//   with builds beside it: 100 units 0.212 / 0.216 against 0.210 / 0.224, 1,000 units 0.227 /
//   0.232 against 0.232 / 0.238, 5,000 units 0.262 / 0.282 against 0.286 / 0.317.
//   Per unit, 5,000 cost 1.13 to 1.24 times 100 (best), against 1.21 to 1.36 in the same windows.
// - The id index on 16-byte slots (world/units/UnitIndex.h). A slot held the id, the handle and a
//   byte each for the kinds and the shared mark, 24 bytes: a quarter of the slots crossed into a
//   second line (the look-ahead reads the id's first line and its kinds past it), and the table of
//   5,000 units took 384 KB. Now a free slot is a handle of generation 0, a shared id one of slot
//   0, and the kinds lie in a table of their own that only adding and removing read: four slots to
//   a line, none across two, 256 KB. Callgrind as above (eleven frames at 5,000, the first among
//   them): the look-ahead's second-level read misses 1.91 to 1.68 per unit and frame, instructions
//   the same. Main's build side by side, one core (9), interleaved, other builds and benchmarks
//   running (best / median, 100 units then 5,000): load 6, eight passes, 0.209 / 0.214 and 0.241 /
//   0.245 against 0.209 / 0.212 and 0.240 / 0.260; load 6 to 7, twelve, 0.210 / 0.219 and 0.244 /
//   0.257 against 0.209 / 0.217 and 0.261 / 0.285; load 10, ten, 0.222 / 0.249 and 0.252 / 0.285
//   against 0.218 / 0.248 and 0.269 / 0.298; load 10, ten, 0.212 / 0.228 and 0.235 / 0.257 against
//   0.210 / 0.225 and 0.247 / 0.278; load 5 to 10, ten, 0.213 / 0.222 and 0.244 / 0.257 against
//   0.210 / 0.222 and 0.243 / 0.268; load 6 to 8, ten, 0.210 / 0.232 and 0.254 / 0.266 against
//   0.210 / 0.231 and 0.241 / 0.261; load 10 to 14, ten, 0.211 / 0.217 and 0.227 / 0.262 against
//   0.210 / 0.217 and 0.249 / 0.265. The 5,000 median is lower in six windows of seven, the best in
//   four (and within 0.0015 in two more); 100 units alone (twelve passes, load 10 to 12) 0.208 /
//   0.211 against 0.209 / 0.211, 1,000 units 0.222 / 0.230 against 0.226 / 0.230.
//   Found: a handler, its message and the message's next-position block are taken together the
//   first time a handler is made, and lie side by side, 192 bytes a handler, in the order of the
//   handlers; the decode's clear frees the next-position block and the parse takes the same block
//   back from the allocator's cache at once, so no line is saved by keeping it, only the malloc,
//   the free and their calls. Tried, not kept: the block kept across decodes (the move handlers
//   keep it and go the plain road where it stays empty, as it may stand for a position the body
//   never carried): 100 units 0.192 / 0.201 against 0.210 / 0.232, 5,000 0.236 / 0.256 against
//   0.254 / 0.266 (ten passes, load 6 to 8; the same without the unknown-field walk, load 5 to 10:
//   0.190 / 0.205 and 0.220 / 0.247 against 0.213 / 0.222 and 0.244 / 0.257): every figure 4 to
//   14 % lower, but the saving is a cost of every body, not of the crowd, and 5,000 then costs
//   1.16 to 1.23 times 100 per unit (best) against 1.15 to 1.21. Rows of four ids (the home by id / 4, the
//   id's last two bits its place in the row, so that a crowd's ids in turn read a line per four
//   look-ups): look-ahead misses 1.68 to 1.18, but rows that meet spill into the next, 2.3 probes a
//   look-up instead of 1.2 (simulated) and 80 instructions more per unit; 5,000 units 0.261 / 0.272
//   against 0.235 / 0.257 (ten passes, load 10). The same rows in a table at most a quarter full
//   (1.4 probes, simulated): 100 units 0.215 / 0.222 against 0.211 / 0.217, 5,000 0.253 / 0.268
//   against 0.227 / 0.262 (ten passes, load 10 to 14).

// - The walks (core 6, release, interleaved passes with main's build before it, each build with its
//   own libraries: the benchmark loads them from the build tree, so a copy of the program alone runs
//   the new ones). Objects start on 16 bytes; here every unit and animator starts on a line's last
//   16 (1,344 and 1,024 bytes apart), its vtable pointer there and its flags on the next line, and
//   the walks fetched only the first: each walk now fetches both. Twelve passes at load 4.6 to 6.0:
//   100 units 0.209 / 0.218 against 0.211 / 0.225, 5,000 0.254 / 0.275 against 0.257 / 0.295 (the
//   new build faster in 9 of 12 pairs); eight at load 3.0 to 3.7: 0.212 / 0.215 against 0.211 /
//   0.218, 5,000 0.250 / 0.274 against 0.255 / 0.277; ten at load 13 to 15: 0.213 / 0.219 against
//   0.212 / 0.228, 5,000 0.269 / 0.290 against 0.272 / 0.312; ten at load 6 to 7, where 5,000 units
//   stayed in the third level for both, within the noise (5,000 0.240 / 0.250 against 0.235 /
//   0.249); ten at load 3.3 to 5.2: 100 units 0.209 / 0.210 against 0.207 / 0.213, 5,000 0.238 /
//   0.253 against 0.228 / 0.260 (faster in 7 of 10 pairs). By medians 5,000 cost 1.14 to 1.33 times
//   100 per unit, against 1.15 to 1.37, lower or the same in each window; by the best passes 1.13
//   to 1.26 against 1.10 to 1.28, lower in three of the five windows. Perf at 5,000
//   (load 2 to 3): the update walk's own time 5.1 % of the frame to 2.9 %, the animator's step 2.3 to
//   3.5 % (its own fields, the next line it reads, now the first it waits for). The head's camera
//   fetch grows only because it is the first to read the head's second line (its bind and cameras);
//   the cameras' look-ups read lines every head shares. Tried, not kept: fetching a third line,
//   where a behaviour's own fields start (the animator's step fields, the head's follow fields), the
//   cameras' fetch 2.4 % to 1.1 % but the stalls moved into the walks, 5,000 units 0.272 / 0.306
//   against 0.254 / 0.275 (twelve passes, load 4.6 to 6.0); fetching eight ahead instead of four,
//   0.235 / 0.258 against 0.236 / 0.257 (twelve, load 8 to 9); a line the unit's step reads (its
//   current state) kept by the unit in its entry of the update walk's list and fetched with it, the
//   machine's step 6.7 % to 4.2 % of the frame, but 5,000 units 0.240 / 0.258 against 0.238 / 0.245
//   (ten, load 6.6 to 7); the fixed walk passing heads over in a frame's earlier steps without
//   reading them (a flag set by the head's constructor, cleared by the player's own head, which
//   follows in every step, and kept in the low bit of the walk's entry): second-level read misses in
//   the fixed walk 3.75 to 3.07 per unit and frame (callgrind, some forty frames), but within the
//   noise twice at load 14 to 15 (twelve passes each: 5,000 units 0.253 / 0.275 against 0.261 /
//   0.270 and 0.260 / 0.276 against 0.254 / 0.275; 100 units 0.215 and 0.213 against 0.211 and
//   0.210, best).
// - A unit's stop and start, tried and not kept (release tree, core 3, interleaved passes, us per
//   unit and frame at 100 / 5,000 units, best / median, main 7e8f9d80 beside each). This benchmark
//   loads the game's libraries from the tree's lib folder: a copy of the binary alone runs the newest
//   build, so each build's libraries were copied and chosen with LD_LIBRARY_PATH. What the machine's
//   step costs at 5,000 (perf, quiet window, 17.4 ns per unit against 7.1 at 100): 40 % of it waits
//   on the current state's first line, every frame, and 21 % on the count of the state left a change
//   before, at a change. Callgrind (as above, 15 frames at 5,000 units), read misses per call: the
//   machine's step 1.6 (per unit and frame), a monster's move 1.7 (and 0.7 written), its stop 3.8,
//   the move state's release 3.1, the unit's handle of its model 1.0 and the model's of its animator
//   1.0 per bool set, a kept state taken 1.0 to 1.1. (1) A change fetching the counts of the state
//   left before and of the one entered before the current state steps, and the model's handle slot
//   before the machine: eight passes at load 8, 100 units 0.233 / 0.239 against 0.210 / 0.221, 5,000
//   0.290 / 0.302 against 0.242 / 0.265; six at load 7, 0.239 / 0.250 against 0.211 / 0.220 and 0.258
//   / 0.289 against 0.247 / 0.260 (a build with a function added at the end of the unit's file, to
//   shift the code, read 0.212 / 0.223 and 0.237 / 0.266 in the same passes). (2) The counts' fetch
//   alone: six passes at load 6 to 7, 0.215 / 0.224 against 0.209 / 0.217 and 0.254 / 0.270 against
//   0.236 / 0.255; six at load 10, 0.224 / 0.288 against 0.213 / 0.218 and 0.257 / 0.278 against
//   0.244 / 0.256. (3) Kept states made on 64-byte boundaries (an idle's count, fields and timer flag
//   on one line instead of two in three cases of four) and the timer's flag ahead of its task: eight
//   passes at load 10, 100 units 0.213 / 0.217 against 0.210 / 0.212, 5,000 0.266 / 0.286 against
//   0.246 / 0.258; six at load 10.5, 0.219 / 0.267 and 0.273 / 0.294 against 0.213 / 0.218 and 0.244
//   / 0.256. Why is not shown; the crowd's states are made unit after unit and lie in the order they
//   are walked, which boundaries break, and the processor may already fetch ahead what the early
//   fetches asked for.
// - The lowest free slot, the walks' second line and the id index together, against the build
//   before them (3bd23098), each with its own libraries, one core (13), eight interleaved passes:
//   load 1.7 to 2.7, 100 units 0.209 / 0.219 against 0.210 / 0.240, 1,000 units 0.221 / 0.227
//   against 0.232 / 0.240, 5,000 units 0.243 / 0.262 against 0.284 / 0.323; load 0.2 to 0.6, 0.209
//   / 0.210 against 0.209 / 0.210, 0.217 / 0.222 against 0.225 / 0.227, 0.225 / 0.239 against 0.247
//   / 0.263; with six table loads beside it on other cores (load 1 to 4.6), 0.207 / 0.209 against
//   0.208 / 0.215, 0.218 / 0.222 against 0.224 / 0.229, 0.247 / 0.249 against 0.250 / 0.289. Per
//   unit, 5,000 cost 1.08 to 1.19 times 100 (best) and 1.14 to 1.20 (medians), against 1.18 to 1.35
//   and 1.25 to 1.35.
// - The update walk passing over entries marked idle (a test of the entry's low bit before the
//   component is read) and RefreshActive fetching an object's components and children at once,
//   made for the combat frame's effects, against main's build (889870f6), one core, interleaved:
//   load 20 to 21 (a test build beside it), four passes, 100 units 0.134 / 0.137 against 0.135 /
//   0.137, 1,000 units 0.144 / 0.151 against 0.151 / 0.155, 5,000 units 0.137 / 0.156 against
//   0.150 / 0.166; load 4.4 to 6.2, six passes, 0.135 / 0.138 against 0.135 / 0.138, 0.151 / 0.159
//   against 0.150 / 0.156, 0.146 / 0.185 against 0.158 / 0.190. Pass by pass 5,000 cost 1.02 to
//   1.47 times 100 per unit, against 1.10 to 1.45: within 1.25 in 5 of 10 passes, against 4 of
//   10, the spread at 5,000 the same in each. The world frame's growth is not what these changes
//   were for; it is no worse for them, and 1.25 in every pass is not reached.
// - The combat frame's kept trees for showing and hiding (World::RefreshActive) and its timers'
//   look-ahead, against main's build (a7b674ba), one core, six interleaved passes, load 9.1 to
//   10.3 (other builds running): 100 units 0.121 / 0.125 against 0.130 / 0.133, 1,000 units 0.140
//   / 0.144 against 0.149 / 0.154, 5,000 units 0.143 / 0.147 against 0.149 / 0.166. Pass by pass
//   5,000 cost 1.16 to 1.20 times 100 per unit, within 1.25 in 6 of 6 passes, against 1.08 to 1.43
//   (4 of 6); in a noisier window as committed, load 9.7 to 10.9, six passes: 100 units 0.136 /
//   0.141 against 0.135 / 0.136, 1,000 units 0.158 / 0.161 against 0.152 / 0.156, 5,000 units
//   0.180 / 0.201 against 0.180 / 0.209; 1.23 to 1.61 times (1 of 6 within 1.25) against 1.32 to
//   1.79 (0 of 6). With the pools' look-ahead too, load 3.8 to 6.2, six passes: 100 units 0.119 /
//   0.123 against 0.122 / 0.124, 1,000 units 0.141 / 0.147 against 0.138 / 0.142, 5,000 units
//   0.139 / 0.149 against 0.136 / 0.147; 1.13 to 1.38 times (4 of 6 within 1.25) against 1.11 to
//   1.28 (5 of 6): within the noise. No window at load 26 was had.
// - The world frame at load 26, and a navigation agent with nothing to walk passed over by the
//   update walk (every unit here keeps one of speed 0), against main's build (0e7917bb), one core,
//   interleaved, the load made up to 26 by up to 24 combat benchmarks at the lowest priority on the
//   other cores beside other helpers' builds: load 26 to 31, six passes (best / median, this build
//   first), 100 units 0.1416 / 0.1542 against 0.1451 / 0.1496, 1,000 units 0.1502 / 0.1939 against
//   0.1641 / 0.1995, 5,000 units 0.1537 / 0.1968 against 0.1612 / 0.2389; load 31 to 32, eight
//   passes, 0.1432 / 0.1505 against 0.1437 / 0.1519, 0.1544 / 0.1683 against 0.1568 / 0.1668,
//   0.1548 / 0.1720 against 0.1638 / 0.1769; load 22.5 to 26, eight passes, 0.1345 / 0.1420 against
//   0.1246 / 0.1542, 0.1490 / 0.1628 against 0.1524 / 0.1588, 0.1457 / 0.1643 against 0.1520 /
//   0.1836. Per unit, 5,000 cost 1.08 to 1.09 times 100 by the best passes and 1.14 to 1.28 by
//   medians, against 1.11 to 1.22 and 1.16 to 1.60; pass by pass 0.84 to 1.83, within 1.25 in 15 of
//   22 passes, against 0.79 to 1.92, 14 of 22. The 5,000 median is lower in all three windows. At
//   load 26 the frame holds within 1.25 by the best passes in all three windows and by medians in
//   two; single passes do not, for either build: they spread from 0.8 to 1.9, the 100-unit frame's
//   passes varying as much as the 5,000-unit ones.
// - Main's build (08a5f075) against the one where this work began (889870f6), one core, interleaved,
//   CPU ns per unit and frame, best / median: load 10.3 to 12.9, eight passes, 100 units 204.9 /
//   207.2 against 205.4 / 206.7, 1,000 219.9 / 222.2 against 215.2 / 216.0, 5,000 224.1 / 243.2
//   against 215.8 / 219.2; load 7.7 to 9.2, eight passes, 196.0 / 204.8 against 198.8 / 206.0,
//   210.5 / 218.0 against 213.7 / 214.6, 209.1 / 227.4 against 209.7 / 214.4; load 20.6 to 23.4,
//   eight passes, 203.9 / 205.5 against 203.9 / 205.6, 219.1 / 220.5 against 213.6 / 216.6, 227.5 /
//   241.0 against 216.8 / 223.5. Per unit, 5,000 cost 1.07 to 1.22 times 100 pass by pass (medians
//   1.17, 1.11, 1.17; 24 of 24 within 1.25) against 1.03 to 1.12 (1.06, 1.04, 1.08; 24 of 24). Within
//   1.25 in every pass at load 21 to 23, though the 5,000-unit frame is 6 to 11 % dearer by medians
//   than it was (perf at 5,000, one run each: the move state's entry 1,098 samples against 67 and
//   MonsterBase::Move 1,905 against 438, in 4,463 frames against 5,034; not followed further).
// - The same, main's build b1933c57, eight passes at load 17.2 to 20.5: 100 units 209.9 / 212.2
//   against 204.3 / 206.9, 1,000 224.4 / 225.7 against 215.0 / 216.8, 5,000 234.3 / 241.0 against
//   216.7 / 219.2 (10 % dearer by medians). Where (perf at 5,000): the move's, the move state's
//   step's and its entry's reads of the unit's record (its place, its kind), the walk's read of each
//   component's first line and the current state's, all of them misses that the build before
//   served from nearer caches. Tried, not kept: the units' navigation agents left out (the same
//   within the noise, four passes); the record asked for a message ahead (its unit found by id once
//   more): every size 6 % dearer (four passes at load 23 to 24, 5,000 253.7 against 242.9).
// - Changed: the move's and stop's unit is found server-driven by a virtual call instead of a
//   dynamic cast, and a standing unit's moods asked of its kind instead of two casts (each search
//   of the class tree compared type names). Eight passes at load 29.1 to 37.3, this build, main's
//   and 889870f6: 100 units 197.3 / 198.3, 210.3 / 212.5, 205.7 / 207.2; 1,000 212.2 / 214.5,
//   225.4 / 228.3, 214.9 / 217.5; 5,000 225.6 / 237.7, 236.2 / 252.7, 220.9 / 227.9. Per unit 5,000
//   cost 1.13 to 1.28 times 100 pass by pass (median 1.19, 7 of 8 within 1.25), main's 1.12 to 1.26
//   (1.19, 7 of 8), 889870f6's 1.06 to 1.16 (1.10, 8 of 8). The 100- and 1,000-unit frames are
//   cheaper than 889870f6's; 5,000 is 2 % dearer by the best pass and 4 % by medians (main's 7 and
//   11 %): half of it won back, the rest the record's and states' lines. Eight more at load 17.6 to
//   31.0: 197.3 / 197.8, 209.5 / 211.2, 204.8 / 206.1; 208.7 / 211.7, 222.8 / 225.7, 213.5 / 215.8;
//   216.6 / 228.6, 230.4 / 238.1, 216.3 / 219.8; 1.09 to 1.23 (median 1.15, 8 of 8), 1.09 to 1.18
//   (1.13, 8 of 8), 1.04 to 1.10 (1.07, 8 of 8): 5,000 as cheap as 889870f6's by the best pass, 4 %
//   dearer by medians (main's 6.5 and 8 %).
//
// The burst of looks, us per look at 100 / 1,000 / 5,000 looks, medians of five interleaved runs
// at load 26 to 35: 1.31 / 2.47 / 6.80. Instructions per look stay flat (about 7,600); the misses
// on cold heap blocks grow.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/WinMain.h"
#include "config/MonsterPropertyDefManager.h"
#include "config/TableWriter.h"
#include "core/GameGlobalData.h"
#include "core/MessageBase.h"
#include "core/TimeTaskManager.h"
#include "net/MessageCreater.h"
#include "net/MessageProcesser.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Prefab.h"
#include "platform/SceneObject.h"
#include "platform/TestWorld.h"
#include "platform/Transform.h"
#include "protocol/block_14xxx.pb.h"
#include "world/units/CharacterManager.h"
#include "world/units/MonsterManager.h"
#include "world/units/ObjectHead.h"
#include "world/units/PlayerManager.h"
#include "world/units/UnitProcessers.h"

namespace {

using namespace NetWorkMessage;
constexpr float kDelta = 1.0f / 30.0f;

// A message body decoded into a pooled handler and queued, as the connection's cutter does: it
// takes the builder's returned handlers at once and hands them out from its own cache.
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

void Tables() {
    TableWriter w;
    MonsterPropertyDef row;
    row.m_id = 100;
    row.m_monster_type = 1;
    row.m_name = "Guard";
    row.m_radius = 0.7f;
    row.m_hight = 2.5f;
    row.m_scale = 1;
    row.SavePublicData(w);
    MonsterPropertyDefManagerInstance::instance().LoadBytes(w.Take());
}

struct World {
    World() {
        Engine::Log::SetEcho(false);
        WinMain::PinServerTime(1'000'000);
        MessageCreater::CreateMsgBuilder();
        Tables();
        Engine::SceneObject* eye = Engine::SceneObject::Create("camera");
        eye->transform()->set_position({0, 30, -30});
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->set_isMain(true);
        std::string error;
        model = Engine::Prefab::Parse("Models/Body", "Models/Body.xml",
                                      "<Object name=\"Body\"><Animator parameters=\"idle:bool;move:bool\" "
                                      "clips=\"idle:1:loop;move:0.8:loop\"/><PlayerMeshControl/></Object>",
                                      error);
    }
    ~World() { WinMain::PinServerTime(std::nullopt); }

    // `units` monsters in view, each with its model and head, in rows of 100. The rows start one
    // off the axis: a coordinate of 0 is left out of a body, and on row 0 every unit of a small
    // crowd would send shorter bodies, decoded on a cheaper road, than most of a large one.
    void Populate(int units) {
        for (int i = 0; i < units; ++i) {
            ProtoNetWorkMessage::gs2c_look_info_monster look;
            look.set_id(i + 1);
            look.set_monster_data_id(100);
            look.set_hp(100);
            look.set_hpmax(100);
            look.set_move_speed(5);
            look.set_x((i % 100) * 100000);
            look.set_y((i / 100 + 1) * 100000);
            Queue<Processergs2c_look_info_monster>(look.SerializeAsString());
        }
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        for (const auto& [id, ref] : MonsterManager::instance().m_dic) {
            MonsterBase* unit = ref.Get();
            if (model) {
                Engine::SceneObject* m = model->Instantiate();
                m->transform()->SetParent(unit->transform(), false);
                unit->set_MeshController(m->GetComponent<PlayerMeshControl>());
            }
            auto* head = Engine::SceneObject::Create("head")->AddComponent<ObjectHead>();
            head->SetHead(&unit->Info());
            head->m_bind = unit->sceneObject();
        }
        // Per unit and frame: a move; every eighth frame a stop instead, so states keep changing.
        for (int i = 0; i < units; ++i) {
            ProtoNetWorkMessage::gs2c_monster_move_info move;
            move.set_id(i + 1);
            move.set_pos_x((i % 100) * 100000);
            move.set_pos_y((i / 100 + 1) * 100000);
            move.mutable_pos_infos()->set_x((i % 100) * 100000 + 50000);
            move.mutable_pos_infos()->set_y((i / 100 + 1) * 100000);
            moves.push_back(move.SerializeAsString());
            ProtoNetWorkMessage::gs2c_monster_stop_move stop;
            stop.set_id(i + 1);
            stop.set_pos_x((i % 100) * 100000 + 50000);
            stop.set_pos_y((i / 100 + 1) * 100000);
            stops.push_back(stop.SerializeAsString());
            Append(moveStream, Processergs2c_monster_move_info::ID, moves.back());
            Append(stopStream, Processergs2c_monster_stop_move::ID, stops.back());
        }
        Engine::Loop::RunFrame(kDelta);
    }

    // Frames arrive as the connection reads them: into the cutter's buffer a chunk at a time, cut
    // once the read is done, their bodies decoded where they lie.
    void Receive(const std::vector<std::uint8_t>& stream) {
        constexpr std::size_t kChunk = 20480;
        for (std::size_t at = 0; at < stream.size();) {
            std::size_t room = 0;
            std::uint8_t* to = cutter->WriteSpace(room);
            if (room == 0) {
                cutter->Work();
                continue;
            }
            const std::size_t n = std::min({kChunk, room, stream.size() - at});
            std::memcpy(to, stream.data() + at, n);
            cutter->Commit(n);
            at += n;
        }
        cutter->Work();
    }
    static void Append(std::vector<std::uint8_t>& stream, int id, const std::string& body) {
        const std::vector<std::uint8_t> frame = MessageCreater::Frame(id, body.data(), body.size());
        stream.insert(stream.end(), frame.begin(), frame.end());
    }

    [[gnu::noinline]] void Frame() {
        const bool stopping = ++frame % 8 == 0;
        if (cutter) {
            Receive(stopping ? stopStream : moveStream);
        } else {
            for (std::size_t i = 0; i < moves.size(); ++i) {
                if (stopping)
                    Queue<Processergs2c_monster_stop_move>(stops[i]);
                else
                    Queue<Processergs2c_monster_move_info>(moves[i]);
            }
        }
        WinMain::PinServerTime(1'000'000 + frame * 33);
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        TimeTaskManager::instance().Update();
    }

    Engine::TestWorld world;
    std::shared_ptr<Engine::Prefab> model;
    std::vector<std::string> moves, stops;
    // The same messages as one stream of frames each, cut by a connection's cutter.
    std::vector<std::uint8_t> moveStream, stopStream;
    std::unique_ptr<MessageCreater> cutter;
    long long frame = 0;
};

// `fromCutter`: the messages come as the client gets them, cut from a stream of frames; else each
// body is decoded from a string of its own, queued one by one.
void RunUnits(benchmark::State& state, int units, bool fromCutter = true) {
    World w;
    if (fromCutter)
        w.cutter = std::make_unique<MessageCreater>(
            MessageProcesser::SharedInstance(), [](int id) { return !MessageCreater::IsLoginServerId(id); },
            "MapServer");
    w.Populate(units);
    for (auto _ : state)
        w.Frame();
    state.counters["units"] = units;
    if (units > 0)
        state.counters["us_per_unit"] =
            benchmark::Counter(static_cast<double>(units) / 1e6,
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The baseline: an empty world's frame.
void BM_WorldFrame_Empty(benchmark::State& state) {
    RunUnits(state, 0);
}
BENCHMARK(BM_WorldFrame_Empty)->Unit(benchmark::kMillisecond);

void BM_WorldFrame_Units(benchmark::State& state) {
    RunUnits(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WorldFrame_Units)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same frame with each message's body in a string of its own, as this benchmark fed them
// before: for figures beside the older ones.
void BM_WorldFrame_UnitsFromStrings(benchmark::State& state) {
    RunUnits(state, static_cast<int>(state.range(0)), false);
}
BENCHMARK(BM_WorldFrame_UnitsFromStrings)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A burst of player looks in one frame: creation, the shown set, then the world cleared.
void BM_PlayerLooks_OneFrame(benchmark::State& state) {
    World w;
    const int looks = static_cast<int>(state.range(0));
    GameGlobalData::instance().set_ShowPlayerType(SettingTogType::High);
    std::vector<std::string> bodies;
    for (int i = 0; i < looks; ++i) {
        ProtoNetWorkMessage::gs2c_look_info_player look;
        look.set_id(i + 1);
        look.set_name("Player" + std::to_string(i));
        look.set_move_speed(500);
        look.set_x(i * 10000);
        look.add_posinfos()->set_x(i * 10000 + 50000);
        bodies.push_back(look.SerializeAsString());
    }
    for (auto _ : state) {
        for (const std::string& body : bodies)
            Queue<Processergs2c_look_info_player>(body);
        MessageProcesser::instance().Update();
        Engine::Loop::RunFrame(kDelta);
        state.PauseTiming();
        CharacterManager::instance().Clear();
        Engine::Loop::RunFrame(kDelta);
        state.ResumeTiming();
    }
    state.counters["looks"] = looks;
    state.counters["us_per_look"] =
        benchmark::Counter(static_cast<double>(looks) / 1e6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayerLooks_OneFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
