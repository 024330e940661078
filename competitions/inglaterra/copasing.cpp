// The English knock-out cups' shared pieces: lookups, the match day's walkovers and notices, the
// draw's presentation, the rounds' record, statistics, objectives and the leagues' final tables.
#include "competitions/inglaterra/copasing.h"

#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/cadenas.h"

namespace {
// The draw screen's answers that leave the game flow.
constexpr int kCopasIngFlujoMenu = 20030;
constexpr int kCopasIngFlujoSalir = 20027;

bool CopasIngConEquipos(const CPartido& p)
{
    // An id on its own is not enough: both clubs must also have a record in the game's list, or
    // Jugar treats the match as a walkover.
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos && p.m_nLocal && p.m_nVisitante && equipos->GetEquipo(p.m_nLocal) && equipos->GetEquipo(p.m_nVisitante);
}
}  // namespace

namespace CopasIng {

CCompeticion* Buscar(int32_t id)
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    return lista && lista->Existe(id) ? lista->Buscar(id) : nullptr;
}

bool TieneEquipo(const CPartido& p, uint32_t equipo)
{
    return equipo && (p.m_nLocal == equipo || p.m_nVisitante == equipo);
}

bool EnLista(const CLista<uint16_t>& l, uint32_t equipo)
{
    // 0 marks an empty place in the round lists, so club 0 is refused here; searching for it would
    // match a place not yet filled.
    return equipo && l.Buscar(static_cast<uint16_t>(equipo)) >= 0;
}

uint16_t Ganador(const CPartido& p)
{
    // Any answer but 1 goes to the visitors, so the match must be decided before the call.
    return p.Ganador() == 1 ? p.m_nLocal : p.m_nVisitante;
}

void Jugar(CPartido& p, bool preparar)
{
    p.m_nSuplentes = 5;
    if (CopasIngConEquipos(p)) {
        p.Jugar(true, preparar, 3);
        return;
    }
    if (preparar)
        return;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // If the home club exists, the visitor is the missing one and it ends 1-0; otherwise it ends
    // 0-1, even with both clubs missing, so the match is not left level.
    const bool local = p.m_nLocal && equipos && equipos->GetEquipo(p.m_nLocal);
    p.m_nGolesLocal = local ? 1 : 0;
    p.m_nGolesVisitante = local ? 0 : 1;
    p.m_bPenaltis = 0;
    p.m_bJugado = 1;
}

void Aviso(uint32_t equipo, uint32_t tipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (CEquipo* e = equipos && equipo ? equipos->GetEquipo(equipo) : nullptr)
        EnviarAvisoEquipo(e, tipo);
}

bool Colocar(CLista<uint16_t>& ronda, uint16_t equipo)
{
    // The list is not searched for the club first, so passing the same winner twice would use up
    // two places.
    for (uint16_t& t : ronda)
        if (t == 0) {
            t = equipo;
            return true;
        }
    return false;
}

bool PasarGanador(const CPartido& decisivo, CCompeticion& copa, CLista<uint16_t>* siguiente, uint16_t& campeon,
                  uint16_t& subcampeon)
{
    const int32_t idCopa = copa.GetId();
    const uint16_t ganador = Ganador(decisivo);
    const uint16_t perdedor = ganador == decisivo.m_nLocal ? decisivo.m_nVisitante : decisivo.m_nLocal;
    if (!siguiente) {
        campeon = ganador;
        subcampeon = perdedor;
        PantallasComp::MostrarPantallaCompeticion(JugadoresIng::CompeticionActual(idCopa), ganador);
        return true;
    }
    // A walkover with neither a home record nor a visiting id gives winner 0: it takes no place
    // and sends no notices, but counts as handled.
    if (!ganador)
        return true;
    // The place is taken before the notices go out, so a full round returns false without telling
    // either club anything.
    if (!Colocar(*siguiente, ganador))
        return false;
    AvisosCopa::EnviarAvisoPaseRonda(&copa, ganador);
    AvisosCopa::EnviarAvisoEliminacion(&copa, perdedor);
    return true;
}

void PresentarSorteo(CDatosSorteo& datos, char* subtitulo, const CNXDate& fecha, bool mayusculas)
{
    if (CContextoJuego::m_bPartidaOnline) {
        const CNXDate* hoy = Entorno::FechaActual();
        PantallasComp::EnviarSorteoOnline(hoy ? *hoy : fecha, datos);
        return;
    }
    // CharUpperA rewrites the text in place, so the subtitle must be a writable, terminated
    // buffer; the online branch has returned by now and leaves it unchanged.
    if (mayusculas)
        CharUpperA(subtitulo);
    const int resultado = PantallasComp::MostrarSorteo(datos);
    if (resultado == kCopasIngFlujoMenu || resultado == kCopasIngFlujoSalir)
        throw CGFXException(resultado, "");
}

int Estadistica(const CArrayPartidos* primeros, const CArrayPartidos* segundos, int n, uint32_t equipo, int tipo)
{
    // All the rounds are compared before anything is added, so a mismatch in the last one gives 0
    // and not a partial total.
    for (int r = 0; r < n; ++r)
        if (primeros[r].GetNum() != segundos[r].GetNum())
            return 0;
    int total = 0;
    for (int r = 0; r < n; ++r)
        total += MiembrosComunes::EstadisticaPartidos(primeros[r], equipo, tipo) +
                 MiembrosComunes::EstadisticaPartidos(segundos[r], equipo, tipo);
    return total;
}

int RondasSuperadas(const CLista<uint16_t>* listas, int n, uint32_t equipo)
{
    int total = 0;
    for (int r = 1; r < n; ++r)
        total += EnLista(listas[r], equipo) ? 1 : 0;
    return total;
}

int NivelObjetivo(const CLista<uint16_t>* listas, int n, int32_t fase, int32_t faseNueva, int32_t faseTerminada,
                  uint16_t campeon, uint32_t equipo)
{
    if (fase == faseTerminada && equipo == campeon)
        return 0;
    // Runs from the last list back, so the furthest round reached decides. With n = 6, a club in
    // lists 0 to 3 misses at r = 5 and r = 4 and gets level 3 at r = 3, provided fase is at least
    // 2.
    for (int k = 1; k < n; ++k) {
        const int r = n - k;
        if (fase != faseNueva && fase >= r - 1 && EnLista(listas[r], equipo))
            return k;
    }
    return n;
}

bool TablasFinales(CLista<uint16_t> (&tablas)[4])
{
    CPremierBase* ligas[4] = {};
    // The four ids must be consecutive from kPremierLeague. Every league is checked before any
    // table is written, so a false return leaves tablas untouched; a competition of another type
    // fails the cast just like an absent one.
    for (int k = 0; k < 4; ++k) {
        ligas[k] = dynamic_cast<CPremierBase*>(Buscar(IdComp::kPremierLeague + k));
        if (!ligas[k] || ligas[k]->GetNumEquipos() < (k == 0 ? 20 : 24))
            return false;
    }
    for (int k = 0; k < 4; ++k) {
        tablas[k].SetSize(ligas[k]->GetNumEquipos());
        // Weeks count from 0, hence the - 1. The list must be sized first, because the table is
        // passed as a bare pointer.
        ligas[k]->ClasificacionEnSemana(tablas[k].GetDatos(), ligas[k]->GetNumSemanas() - 1);
    }
    return true;
}

}  // namespace CopasIng
