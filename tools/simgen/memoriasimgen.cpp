// The animation sets' in-memory maker: the generator's skeleton and clips, each record's clip made
// once a process (files shared by several records once) and copied to the sets that ask for it.
#include <map>
#include <memory>
#include <mutex>

#include "platform/lienzo/3d/esqueleto.h"
#include "simulator/animacionessim.h"
#include "tools/simgen/catalogo.h"
#include "tools/simgen/simgen.h"

namespace {

std::mutex g_MutexMemoriaSimgen;

bool EsqueletoMemoriaSimgen(CEsqHum& esq)
{
    EsqueletoSimgen(esq);
    return esq.Creado();
}

bool ClipMemoriaSimgen(int registro, CAnimacion& anim)
{
    if (registro < 0 || registro >= kNumRegistrosCatalogo)
        return false;
    const int fichero = RegistroDeFicheroSimgen(registro);
    static std::map<int, std::unique_ptr<CAnimacion>> s_Hechos;
    std::lock_guard<std::mutex> cierre(g_MutexMemoriaSimgen);
    auto it = s_Hechos.find(fichero);
    if (it == s_Hechos.end()) {
        auto a = std::make_unique<CAnimacion>();
        if (!AnimacionSimgen(fichero, COpcionesSimgen().m_nSemilla, *a))
            a.reset();
        it = s_Hechos.emplace(fichero, std::move(a)).first;
    }
    if (!it->second)
        return false;
    anim = *it->second;
    return true;
}

}  // namespace

void InstalarAnimacionesSimgen(bool activo)
{
    CAnimacionesSim::SFabricaMemoria f;
    if (activo) {
        f.esqueleto = &EsqueletoMemoriaSimgen;
        f.clip = &ClipMemoriaSimgen;
    }
    CAnimacionesSim::InstalarFabricaMemoria(f);
}
