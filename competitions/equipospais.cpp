// The clubs of each country from the game context's tables, or from an installed source.
#include "competitions/equipospais.h"

#include "competitions/fuenteinstalable.h"
#include "core/contexto.h"
#include "core/listaequipos.h"
#include "core/paises.h"

namespace {

// Answers which clubs each country has and which countries are European, through a source that can
// be exchanged. The functions at the bottom ask the source held in g_fuentePaises, and this class
// is the default one. It reads the game context's table pointers again at each call, so it can
// exist before the tables do, and its counts and ids are 0 while a table is missing.
class CFuenteContextoPaises : public CFuentePaises {
public:
    int NumEquiposPais(int pais) override
    {
        CListaEquipos* pEquipos = CContextoJuego::m_pListaEquipos;
        return pEquipos ? pEquipos->GetEquiposPais(pais) : 0;
    }
    uint16_t EquipoPais(int pais, int j) override
    {
        CListaEquipos* pEquipos = CContextoJuego::m_pListaEquipos;
        return pEquipos ? static_cast<uint16_t>(pEquipos->GetEquipoPais(pais, j)) : 0;
    }
    int NumPaises() override
    {
        const CListaPaises* pPaises = CContextoJuego::m_pListaPaises;
        return pPaises ? pPaises->GetNumPaises() : 0;
    }
    bool EsPaisEuropeo(int pais) override { return ::EsPaisEuropeo(pais); }
};

CFuenteContextoPaises g_fuenteContextoPaises;
CFuenteInstalable<CFuentePaises> g_fuentePaises(g_fuenteContextoPaises);

CFuentePaises& FuentePaises()
{
    return g_fuentePaises.Actual();
}

}  // namespace

namespace EquiposPais {

CFuentePaises* InstalarFuente(CFuentePaises* pFuente)
{
    return g_fuentePaises.Instalar(pFuente);
}

int NumEquipos(int pais)
{
    const int n = FuentePaises().NumEquiposPais(pais);
    return n < 0 ? 0 : n;
}

uint16_t Equipo(int pais, int j)
{
    // NumEquipos has already turned a negative count into 0, so the source is asked only for an
    // index inside its own list.
    if (j < 0 || j >= NumEquipos(pais))
        return 0;
    return FuentePaises().EquipoPais(pais, j);
}

int NumPaises()
{
    return FuentePaises().NumPaises();
}

bool EsEuropeo(int pais)
{
    return FuentePaises().EsPaisEuropeo(pais);
}

}  // namespace EquiposPais
