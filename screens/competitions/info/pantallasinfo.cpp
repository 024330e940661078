// The information screens of the season: their shared end button, what they own and their creation
// through the installed operations.
#include "screens/competitions/info/pantallasinfo.h"

#include <utility>

#include "core/equipo.h"
#include "screens/mapamensajes.h"

// Gives the season's information screens their common ending and opening, and forwards each
// screen's creation to a function pointer in one shared table. PantallasInfoTemporada::Instalar
// fills entries of that table with calls to the screens' Construir, so it has to run before those
// screens are created. The two Init methods here take the same route through the table.
static const GFXW_MSGMAP_ENTRY kMapaPantallaInfoPremios[] = {
    GFXW_CLICK(CPantallaInfoPremios::kIdSeguir, CPantallaInfoPremios::TerminarConCero),
    {0, 0, 0, nullptr},
};
// The maps of screens 949, 945, 947 and 977 chain to this one, which is how they get button 915
// without listing it.
const GFXW_MSGMAP CPantallaInfoPremios::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaPantallaInfoPremios};

void CPantallaInfoPremios::TerminarConCero(CRORIridow*)
{
    EndModal(0);
}

bool CPantallaInfoPremios::CrearInfo(CRORIridow* padre, int idPantalla, const char* ayuda, const char* titulo)
{
    if (!CrearDialogo(padre, idPantalla, nullptr))
        return false;
    m_pszAyuda = ayuda;
    Titulo().PonerTexto(titulo);
    return true;
}

CPantallaFinalesLiga::~CPantallaFinalesLiga()
{
    // The vectors hold raw pointers, so destroying them alone would leave the windows allocated.
    for (auto& pais : m_aVentanasPais)
        for (CPaginaBase*& v : pais)
            LiberarPagina(v);
}

int CPantallaFinalesLiga::Init(CRORIridow* padre, CEquipo*, int)
{
    // An empty table entry gives 0, the same answer as a failed build.
    return CPantallasCompInfo::CrearFinalesLiga(*this, padre, 0, 0) ? 1 : 0;
}

int CPantallaClasificacionGlobal::Init(CRORIridow* padre, CEquipo*, int)
{
    return CPantallasCompInfo::CrearClasificacionGlobal(*this, padre, 0, 0) ? 1 : 0;
}

CPantallasCompInfo::CEnlace& CPantallasCompInfo::Enlace()
{
    // Built on the first call, so installing works whatever the start-up order; every pointer
    // starts null.
    static CEnlace enlace;
    return enlace;
}

bool CPantallasCompInfo::CrearEquiposEnCompeticiones(CPantallaEquiposEnCompeticiones& p, CRORIridow* padre, int a,
                                                     int b, CListaEquiposEnCompeticiones* recibida)
{
    // The null test short-circuits: with nothing installed the answer is false and p is untouched.
    return Enlace().m_pEquiposEnCompeticiones && Enlace().m_pEquiposEnCompeticiones(p, padre, a, b, recibida);
}

bool CPantallasCompInfo::CrearComienzoLiga(CPantallaComienzoLiga& p, CRORIridow* padre, uint32_t equipo, int valor,
                                           CListaComienzoLiga* recibida)
{
    // The installed operation stores valor in p.m_nValor before building, so it stays set even if
    // the build fails.
    return Enlace().m_pComienzoLiga && Enlace().m_pComienzoLiga(p, padre, equipo, valor, recibida);
}

bool CPantallasCompInfo::CrearCompeticiones(CPantallaCompeticiones& p, CRORIridow* padre, int a, int b,
                                            CListaFinalesCopas* recibida)
{
    return Enlace().m_pCompeticiones && Enlace().m_pCompeticiones(p, padre, a, b, recibida);
}

bool CPantallasCompInfo::CrearFinalesLiga(CPantallaFinalesLiga& p, CRORIridow* padre, int a, int b)
{
    return Enlace().m_pFinalesLiga && Enlace().m_pFinalesLiga(p, padre, a, b);
}

bool CPantallasCompInfo::CrearClasificacionGlobal(CPantallaClasificacionGlobal& p, CRORIridow* padre, int a, int b)
{
    return Enlace().m_pClasificacionGlobal && Enlace().m_pClasificacionGlobal(p, padre, a, b);
}
