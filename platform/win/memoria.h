// Large pages for the process heap.
//
// The game keeps its whole world on the heap (about 50 MB of clubs, players and competitions,
// reached through pointers every day of a season). With 4 KB pages nearly every pointer hop
// of a squad walk misses the address-translation cache; with 2 MB pages the world takes a few
// dozen entries. Where the system hands out large pages only on request (transparent huge
// pages in "madvise" mode), the heap asks for them itself.
#pragma once
#include <cstddef>
#include <cstdint>

// How the system hands out transparent large pages, read from the text of
// /sys/kernel/mm/transparent_hugepage/enabled ("always [madvise] never": the mode in brackets).
enum class EModoPaginasGrandes { kNoSabido, kSiempre, kAPeticion, kNunca };
EModoPaginasGrandes ModoPaginasGrandes(const char* texto);

// Makes the heap grow in steps of at least `reserva` bytes (rounded up to whole large pages),
// takes the first step now and asks large pages for it, so that what the program allocates
// from then on comes from large pages. Blocks above the allocator's direct-mapping threshold
// stay on the heap too (up to 32 MB). Returns the bytes asked for: 0 when the system does not
// hand them out on request (in "always" mode the heap gets them without asking), or when the
// heap is not the C library's (a checking allocator in place). Call it once, before the world
// is loaded; it changes no result, only where the heap's memory comes from.
size_t PrepararMontonPaginasGrandes(size_t reserva);

// The step the game and its benchmarks ask for: room for the world and a season's lists.
constexpr size_t kReservaMontonJuego = size_t{128} << 20;
