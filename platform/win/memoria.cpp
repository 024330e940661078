#include "platform/win/memoria.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr uintptr_t kPaginaGrande = uintptr_t{2} << 20;
// The allocator's own bound on its direct-mapping threshold, kept as it was.
constexpr int kUmbralMapeo = 32 << 20;

EModoPaginasGrandes ModoDelSistema()
{
    FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!f)
        return EModoPaginasGrandes::kNoSabido;
    char texto[128] = {};
    const size_t leidos = std::fread(texto, 1, sizeof texto - 1, f);
    std::fclose(f);
    texto[leidos] = '\0';
    return ModoPaginasGrandes(texto);
}

}  // namespace

EModoPaginasGrandes ModoPaginasGrandes(const char* texto)
{
    if (!texto)
        return EModoPaginasGrandes::kNoSabido;
    const char* abre = std::strchr(texto, '[');
    const char* cierra = abre ? std::strchr(abre, ']') : nullptr;
    if (!cierra)
        return EModoPaginasGrandes::kNoSabido;
    const size_t n = static_cast<size_t>(cierra - abre - 1);
    auto es = [&](const char* modo) { return std::strlen(modo) == n && std::strncmp(abre + 1, modo, n) == 0; };
    if (es("always"))
        return EModoPaginasGrandes::kSiempre;
    if (es("madvise"))
        return EModoPaginasGrandes::kAPeticion;
    if (es("never"))
        return EModoPaginasGrandes::kNunca;
    return EModoPaginasGrandes::kNoSabido;
}

size_t PrepararMontonPaginasGrandes(size_t reserva)
{
    if (reserva == 0 || ModoDelSistema() != EModoPaginasGrandes::kAPeticion)
        return 0;
    const size_t paso = (reserva + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    char* antes = static_cast<char*>(sbrk(0));
    if (antes == reinterpret_cast<char*>(-1) || mallopt(M_TOP_PAD, static_cast<int>(paso)) != 1)
        return 0;
    // Setting the pad fixes the direct-mapping threshold at its starting value; put it where the
    // allocator would have raised it, so that large blocks come from the heap's large pages too.
    mallopt(M_MMAP_THRESHOLD, kUmbralMapeo);
    // Small blocks until the heap takes its first step (its free top holds at most a few hundred
    // KB); a heap that does not move is not the C library's.
    constexpr int kMaxBloques = 64;
    constexpr size_t kBloque = 16 << 10;
    void* bloques[kMaxBloques];
    int n = 0;
    char* despues = antes;
    while (n < kMaxBloques && despues == antes) {
        bloques[n] = std::malloc(kBloque);
        if (!bloques[n])
            break;
        ++n;
        despues = static_cast<char*>(sbrk(0));
    }
    while (n > 0)
        std::free(bloques[--n]);
    if (despues == antes)
        return 0;
    // The whole step, from the system page where the heap stood: the kernel backs each aligned
    // 2 MB stretch of it with one large page when it is first touched.
    const uintptr_t pagina = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t desde = reinterpret_cast<uintptr_t>(antes) & ~(pagina - 1);
    const uintptr_t hasta = reinterpret_cast<uintptr_t>(despues);
    if (hasta <= desde || madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_HUGEPAGE) != 0)
        return 0;
    return hasta - desde;
}
