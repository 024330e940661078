// The simulator's animation set for a match: built from the catalogue when the match loads,
// with the face gestures of the head piece, and released when it unloads.
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "competitions/controlpartido.h"
#include "core/identidadfichero.h"
#include "core/opcionespartido.h"
#include "platform/win/rutas.h"
#include "simulator/simulador.h"

namespace {

// Whether a load of the catalogue can read no file: every record's file lies in simuldat and the
// game folder has no such folder (in any spelling).
bool SinCarpetaClips(const SCatalogoAnimaciones& c)
{
    for (int i = 0; i < c.nNum; ++i) {
        const char* n = c.pRegistros[i].szFichero;
        if (n[0] != '\0' && (strncasecmp(n, "simuldat", 8) != 0 || (n[8] != '\\' && n[8] != '/')))
            return false;
    }
    std::string real;
    if (!ResolverRuta("simuldat", real))
        return false;
    struct stat st {};
    return ::stat(real.c_str(), &st) != 0;
}

// The files a load of the catalogue may read: every record's, then the skeleton the clips named
// (empty when none was read from a file). None at all where no file can be read: such a load
// depends on nothing but the catalogue and the maker.
std::vector<SIdentidadFichero> IdentidadesCarga(const SCatalogoAnimaciones& c, const std::string& esqueleto)
{
    std::vector<SIdentidadFichero> ids;
    if (SinCarpetaClips(c))
        return ids;
    ids.reserve(static_cast<std::size_t>(std::max(c.nNum, 0)) + 1);
    // Records share files: each name is looked up once.
    std::unordered_map<std::string_view, std::size_t> vistos;
    for (int i = 0; c.pRegistros && i < c.nNum; ++i) {
        const auto [it, nuevo] = vistos.try_emplace(c.pRegistros[i].szFichero, ids.size());
        ids.push_back(nuevo ? IdentidadFichero(c.pRegistros[i].szFichero) : ids[it->second]);
    }
    ids.push_back(IdentidadFichero(esqueleto.c_str()));
    return ids;
}

// Every record to be loaded at the start whose file was there stands loaded: a damaged file is not
// kept, so that each match says so again.
bool SinDanos(const CAnimacionesSim& set, const SCatalogoAnimaciones& c, const std::vector<SIdentidadFichero>& ids)
{
    for (int i = 0; i < c.nNum && static_cast<std::size_t>(i) < ids.size(); ++i) {
        const CAnimacionCatalogo& r = c.pRegistros[i];
        if (r.bPrecargar && ids[static_cast<std::size_t>(i)].bExiste &&
            (r.nIndice < 0 || r.nIndice >= set.NumEntradas() || !set.Entrada(r.nIndice).bCargada))
            return false;
    }
    return true;
}

// The set kept for the next match (OlvidarAnimacionesHechas), with what it was made from.
struct SAnimacionesHechas {
    std::vector<CAnimacionCatalogo> aCatalogo;
    bool bInterpolada = false;
    CAnimacionesSim::SFabricaMemoria fabrica;
    std::string sEsqueleto;
    std::vector<SIdentidadFichero> aFicheros;
    CAnimacionesSim set;
};

std::mutex g_MutexHechas;
std::unique_ptr<SAnimacionesHechas> g_pHechas;
int g_nCopiadas = 0;

bool MismoRegistro(const CAnimacionCatalogo& a, const CAnimacionCatalogo& b)
{
    return a.nIndice == b.nIndice && a.nSiguiente == b.nSiguiente && std::strcmp(a.szFichero, b.szFichero) == 0 &&
           a.nTipo == b.nTipo && a.nRitmo == b.nRitmo && a.nPies == b.nPies && a.bGiro == b.bGiro &&
           a.fGiroGrados == b.fGiroGrados && a.bFundido == b.bFundido && a.bInterrumpible == b.bInterrumpible &&
           a.bMezcla == b.bMezcla && a.bPrecargar == b.bPrecargar && a.bMarcaGolpeo4 == b.bMarcaGolpeo4 &&
           a.bMarcaGolpeo5 == b.bMarcaGolpeo5;
}

// Whether the kept set is the one this load would make: the same catalogue, interpolation and maker,
// and every file it read (or found missing) as it was then.
bool MismoOrigen(const SAnimacionesHechas& h, const SCatalogoAnimaciones& c, bool interpolada)
{
    const CAnimacionesSim::SFabricaMemoria& f = CAnimacionesSim::FabricaMemoria();
    if (h.bInterpolada != interpolada || h.fabrica.esqueleto != f.esqueleto || h.fabrica.clip != f.clip ||
        h.aCatalogo.size() != static_cast<std::size_t>(c.nNum))
        return false;
    for (int i = 0; i < c.nNum; ++i)
        if (!MismoRegistro(h.aCatalogo[static_cast<std::size_t>(i)], c.pRegistros[i]))
            return false;
    return IdentidadesCarga(c, h.sEsqueleto) == h.aFicheros;
}

}  // namespace

void OlvidarAnimacionesHechas()
{
    std::lock_guard<std::mutex> cierre(g_MutexHechas);
    g_pHechas.reset();
}

int NumAnimacionesCopiadas()
{
    std::lock_guard<std::mutex> cierre(g_MutexHechas);
    return g_nCopiadas;
}

bool CSimulador::ModoHardware() const
{
    const int r = m_pControl ? m_pControl->m_Opciones.m_nRenderizador : 0;
    return r == 2 || r == 3;
}

bool CSimulador::ModoHardwareYOpcion() const
{
    return m_pControl && m_pControl->m_Opciones.m_bInterpolaciones && ModoHardware();
}

void CSimulador::CargarAnimaciones()
{
    LiberarAnimaciones();
    m_pAnimaciones = std::make_unique<CAnimacionesSim>();
    CAnimacionesSim& set = *m_pAnimaciones;
    const bool interpolada = ModoHardwareYOpcion();
    set.m_bModo2 = m_pControl && m_pControl->m_Opciones.m_nModo == COpcionesPartido::kModoRapido ? 1 : 0;
    set.m_abOpciones[0] = 1;
    set.m_abOpciones[1] = interpolada ? 0 : 1;
    set.m_pCargaDiferida = &CAnimacionesSim::CargarDiferida;
    set.m_Catalogo = CatalogoAnimaciones();
    CAnimacionesSim::s_pActual = &set;

    const SCatalogoAnimaciones c = set.m_Catalogo;
    const bool registros = c.pRegistros && c.nNum > 0;
    bool copiada = false;
    if (registros) {
        std::lock_guard<std::mutex> cierre(g_MutexHechas);
        if (g_pHechas && MismoOrigen(*g_pHechas, c, interpolada)) {
            set.CopiarCargaDe(g_pHechas->set);
            ++g_nCopiadas;
            copiada = true;
        }
    }
    if (!copiada) {
        for (int i = 0; i < c.nNum; ++i) {
            const CAnimacionCatalogo& r = c.pRegistros[i];
            set.CargarAnimacion(r.szFichero, r.nIndice, r.nSiguiente, r.nPies, static_cast<uint8_t>(r.bGiro & 0xFF),
                                r.fGiroGrados * 0.017453292f, interpolada && r.bFundido ? 1 : 0, r.bInterrumpible,
                                r.bMezcla, r.bPrecargar);
        }
        set.m_nRegistrados = set.NumAnimaciones();
        set.m_bRegistroCerrado = true;
        // Kept before the match plays: the copy holds the clips as loaded, before any figure
        // touched them.
        if (registros) {
            auto h = std::make_unique<SAnimacionesHechas>();
            h->sEsqueleto = set.FicheroEsqueleto();
            h->aFicheros = IdentidadesCarga(c, h->sEsqueleto);
            if (!AlgunoReciente(h->aFicheros, AhoraNanosegundos()) && SinDanos(set, c, h->aFicheros)) {
                h->aCatalogo.assign(c.pRegistros, c.pRegistros + c.nNum);
                h->bInterpolada = interpolada;
                h->fabrica = CAnimacionesSim::FabricaMemoria();
                h->set.CopiarCargaDe(set);
                std::lock_guard<std::mutex> cierre(g_MutexHechas);
                g_pHechas = std::move(h);
            }
        }
    }
    IndexarCatalogoAnimaciones();
    MostrarPasoCarga(1);
    IndexarCatalogoGestos();

    m_PiezaGestos.Vacia();
    for (const CGestoCatalogo& g : g_aCatalogoGestos)
        m_PiezaGestos.AnyadeAnimacion(g.szFichero);
}

void CSimulador::LiberarAnimaciones()
{
    if (m_pAnimaciones) {
        m_pAnimaciones->Liberar();
        if (CAnimacionesSim::s_pActual == m_pAnimaciones.get())
            CAnimacionesSim::s_pActual = nullptr;
        m_pAnimaciones.reset();
    }
    m_PiezaGestos.Vacia();
}
