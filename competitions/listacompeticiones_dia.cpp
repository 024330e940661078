// The day protocol over all competitions: start-up, update files, the season's first and last
// dates, the daily prepare and play passes and the end-of-season test.
#include <cstdio>
#include <typeinfo>

#include "competitions/alemania/bundes1.h"
#include "competitions/alemania/bundes2.h"
#include "competitions/alemania/copaalemana.h"
#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/espana/coparey.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "competitions/espana/supercopa.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/copauefa.h"
#include "competitions/francia/copafrancia.h"
#include "competitions/francia/france1.h"
#include "competitions/francia/france2.h"
#include "competitions/inglaterra/charity.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/italia/seriea.h"
#include "competitions/italia/serieb.h"
#include "competitions/ligadoblevuelta.h"
#include "competitions/listacompeticiones.h"
#include "competitions/pequenos/copaspequenas.h"
#include "competitions/pequenos/divisionespequenas.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/fecha.h"
#include "core/idcompeticion.h"
#include "core/puntodia.h"
#include "platform/lienzo/excepcion.h"

namespace {
// Sizes the flags to the competitions, keeping those there; new flags are 0.
void AjustarCargadas(CLista<uint8_t>& cargadas, int n)
{
    cargadas.SetSize(n);
}

// The earliest first date of the competitions, or their latest last date (`ultima`); the empty
// date without any.
CNXDate& FechaExtrema(const CLista<CCompeticion*>& competiciones, CNXDate& fecha, bool ultima)
{
    fecha.Clear();
    for (int i = 0; i < competiciones.GetNum(); ++i) {
        CNXDate f;
        if (ultima)
            competiciones[i]->GetUltimaFecha(f);
        else
            competiciones[i]->GetPrimeraFecha(f);
        if (i == 0 || (ultima ? fecha < f : f < fecha))
            fecha = f;
    }
    return fecha;
}

// The competitions whose play pass a loaded game can enter at a match's hub: the matches of the
// day it played before the hub are marked played and passed over without another step, the
// steps before the hub's match set what they set again alike, and nothing else of the pass runs
// before it (the cup's clearing of the next round's entrants on a first leg's day finds them
// cleared already: the second legs bring them). Only these very classes: one derived from them may
// play its day otherwise.
bool SeReanudaEnHub(const CCompeticion& c)
{
    const std::type_info& t = typeid(c);
    // Spain's divisions in groups play each group's fixtures as the calendars do, then the
    // promotion groups and 2B's play-off, formed once (the flags kept in their record) and settled
    // only after the day's matches.
    // Besides Spain's, the leagues of England, Italy, France, Germany and the small countries: their
    // day plays its fixtures (and England's play-off legs) as the calendars do, and decides the
    // season's places only after them. And the national cups of one-match ties: their play pass
    // takes the day's results again, sending on only a winner not sent on yet; England's two cups
    // pass over the ties played, their replays and winners set as each was played. The champions'
    // and the UEFA cups pass over the legs and group matches a loaded game played before its hub.
    // Spain's and England's super cups play one match a day.
    static const std::type_info* const kClases[] = {
        &typeid(CLiga1),         &typeid(CLiga2),         &typeid(CLigaDobleVuelta), &typeid(CCopaRey),
        &typeid(CPremierLeague), &typeid(CFirstDivision), &typeid(CSecondDivision),  &typeid(CThirdDivision),
        &typeid(CSerieA),        &typeid(CSerieB),        &typeid(CFrance1),         &typeid(CFrance2),
        &typeid(CBundes1),       &typeid(CBundes2),       &typeid(CPortug1),         &typeid(CPortug2),
        &typeid(CEscoci1),       &typeid(CEscoci2),       &typeid(CHoland1),         &typeid(CHoland2),
        &typeid(CBelgic1),       &typeid(CBelgic2),       &typeid(CCopaFrancia),     &typeid(CCopaAlemana),
        &typeid(CCopaPortug),    &typeid(CCopaEscoci),    &typeid(CCopaHoland),      &typeid(CCopaBelgic),
        &typeid(CLiga2B),        &typeid(CLiga3A),        &typeid(CCopaInglesa),     &typeid(CCopaLigaInglesa),
        &typeid(CCopaEuropa),    &typeid(CCopaUEFA),
        &typeid(CSupercopaEspana), &typeid(CSupercopaInglesa),
    };
    for (const std::type_info* c : kClases)
        if (t == *c)
            return true;
    return false;
}

// The play pass's marks, cleared however the pass ends.
struct CMarcaPasada {
    ~CMarcaPasada()
    {
        SMarcaDia& m = MarcaDia();
        m.m_bJugando = false;
        m.m_bReanudable = false;
        m.m_nPosicion = m.m_nIdCompeticion = -1;
    }
};
}  // namespace

bool CListaCompeticiones::Inicializar()
{
    const int n = m_aCompeticiones.GetNum();
    AjustarCargadas(m_aCargadas, n);
    // n passes: a competition that needs another one ready first gets a try in the next pass.
    for (int pasada = 0; pasada < n; ++pasada)
        for (int i = 0; i < n; ++i)
            if (!m_aCargadas[i]) {
                m_aCargadas[i] = 1;
                m_aCargadas[i] = m_aCompeticiones[i]->EstaLista() ? 1 : 0;
            }
    for (int i = 0; i < n; ++i)
        if (!m_aCargadas[i]) {
            const char* nombre = m_aCompeticiones[i]->GetTextoNombre();
            char texto[256];
            std::snprintf(texto, sizeof texto, TextosComp::CompNoIniciada(), nombre ? nombre : "");
            throw CGFXException(0, texto);
        }
    return true;
}

bool CListaCompeticiones::CargarTodas()
{
    const int n = m_aCompeticiones.GetNum();
    AjustarCargadas(m_aCargadas, n);
    for (int i = 0; i < n; ++i) {
        m_aCargadas[i] = 1;
        m_aCargadas[i] = m_aCompeticiones[i]->LeerActualizacion() ? 1 : 0;
    }
    return true;
}

CNXDate& CListaCompeticiones::PrimeraFecha(CNXDate& fecha) const
{
    return FechaExtrema(m_aCompeticiones, fecha, false);
}

CNXDate CListaCompeticiones::PrimeraFechaJugada(const CNXDate& siNinguna) const
{
    CNXDate primera;
    for (int i = 0; i < m_aCompeticiones.GetNum(); ++i) {
        CNXDate f;
        m_aCompeticiones[i]->GetPrimeraFecha(f);
        if (f.EsValida() && (!primera.EsValida() || f < primera))
            primera = f;
    }
    return primera.EsValida() ? primera : siNinguna;
}

CNXDate CListaCompeticiones::PrimeraFechaJuego()
{
    const CNXDate actual = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    return lista ? lista->PrimeraFechaJugada(actual) : actual;
}

CNXDate& CListaCompeticiones::UltimaFecha(CNXDate& fecha) const
{
    return FechaExtrema(m_aCompeticiones, fecha, true);
}

bool CListaCompeticiones::PasarFecha(const CNXDate& fecha, bool bPreparar)
{
    // The reference points at a list position: it then holds that competition's id (past the end
    // of an empty list for position 0).
    auto idEnPosicion = [](int pos) { return CIdCompeticion(pos).m_nValor; };
    Entorno::SetReferenciaActual(idEnPosicion(0));
    // A loaded game on its way to a hub of the play pass enters it at the hub's competition: those
    // before it played their day before the save (the reader checked the position and its id).
    int desde = 0;
    const SPuntoDia& reanudar = PuntoReanudar();
    if (!bPreparar && reanudar.m_eTipo == EPuntoDia::kPrevia)
        desde = reanudar.m_nPosicion;
    SMarcaDia& marca = MarcaDia();
    CMarcaPasada limpiar;
    // The day's prepared weathers are listed afresh by its preparation.
    if (bPreparar)
        marca.m_aTiempos.clear();
    bool algo = false;
    for (int i = desde; i < m_aCompeticiones.GetNum(); ++i) {
        CCompeticion* p = m_aCompeticiones[i];
        Entorno::SetCompeticionEnCurso(p);
        Entorno::SetReferenciaActual(idEnPosicion(i));
        marca.m_nPosicion = i;
        if (!bPreparar) {
            marca.m_bJugando = true;
            marca.m_nIdCompeticion = p->GetId();
            marca.m_bReanudable = SeReanudaEnHub(*p);
        }
        // The day's bits a competition raises go to its own matches as they
        // are prepared; bits no match took (a walkover tie is not prepared)
        // are dropped before the next competition prepares, so that they
        // reach neither another competition's match nor a later day's (nor,
        // kept past the game's teardown, a game loaded afterwards).
        if (bPreparar)
            CContextoJuego::m_nCambiosDia = 0;
        if (bPreparar ? p->PrepararFecha(fecha) : p->JugarFecha(fecha))
            algo = true;
        if (!bPreparar && i == desde && Reanudando()) {
            // The hub's match was not among the competition's of the day: the file's point names
            // no hub of this game. Said, and the day goes on from here.
            std::fprintf(stderr, "klb: the saved day's hub (competition %d, match %u-%u) was not found\n",
                         static_cast<int>(reanudar.m_nIdCompeticion), reanudar.m_nLocal, reanudar.m_nVisitante);
            PuntoReanudar() = SPuntoDia{};
        }
    }
    Entorno::SetCompeticionEnCurso(nullptr);
    Entorno::SetReferenciaActual(idEnPosicion(0));
    if (!bPreparar) {
        // Whatever was prepared and not played (a match put off) draws its weather anew.
        marca.m_aTiempos.clear();
        TiemposReanudar().clear();
    }
    return algo;
}

bool CListaCompeticiones::HayPartidoSinPuntoEnFecha(const CNXDate& fecha, uint32_t equipo) const
{
    for (CCompeticion* p : m_aCompeticiones)
        if (!SeReanudaEnHub(*p) && p->TienePartido(fecha, equipo))
            return true;
    return false;
}

bool CListaCompeticiones::PrepararFecha(const CNXDate& fecha)
{
    return PasarFecha(fecha, true);
}

bool CListaCompeticiones::JugarFecha(const CNXDate& fecha)
{
    return PasarFecha(fecha, false);
}

bool CListaCompeticiones::TodasTerminadas(const CNXDate& fecha) const
{
    for (CCompeticion* p : m_aCompeticiones)
        if (!p->TerminadaEn(fecha))
            return false;
    return true;
}
