// The Premier League: settlement of the champion, European places and relegation, objectives,
// saved record and season change.
#include "competitions/inglaterra/premierleague.h"

#include "competitions/clasificadosporpais.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/calendariosing.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/plazasliga.h"
#include "competitions/registrocampos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"

// Settles the Premier League after its matches and carries the outcome into the next season.
// ProcesarFecha first offers the date to the league; when the league takes nothing from it, the
// champion, Champions League places, cup entrant, European places and relegation are tried in that
// order, and a step whose results are not in yet does nothing. The outcome is kept in member
// arrays where 0 means still undecided, and the objective answers switch to them once
// TemporadaCerrada holds. CambioTemporada works in two passes: the first hands the places on, the
// second clears them and installs the new entrants.
const uint16_t CPremierLeague::kEquiposIniciales[kNumEquipos] = {302, 303, 305, 306, 307, 308, 309, 310, 311, 312,
                                                                 313, 316, 317, 318, 319, 320, 323, 329, 332, 333};

namespace {
// Asks Existe before Buscar, so an absent competition gives null, as does having no competition
// list. Callers read null as the competition not being in this game.
CCompeticion* PremierBuscar(int32_t id)
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    return lista && lista->Existe(id) ? lista->Buscar(id) : nullptr;
}

// Gives -1 when there is no club list or the club is not found; that lies outside the levels 0 to
// 3, so both objective tests answer false for it.
int PremierNivel(uint32_t equipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos ? equipos->GetEquipo(equipo) : nullptr;
    return e ? static_cast<int>(e->m_nNivel) : -1;
}
}  // namespace

CPremierLeague::CPremierLeague() : CPremierBase(kId, CalendariosIng::kTablaPremierLeague, CalendariosIng::kPartidosPremier)
{
}

bool CPremierLeague::Iniciar()
{
    LimpiarPlazas();
    for (uint16_t& t : m_anIntertoto)
        t = 0;
    if (!PonerEquipos(kNumEquipos, kEquiposIniciales))
        return false;
    return CopiarCalendarioFijo();
}

// Zeroing the champion, the places and the cup flag also reopens the guards of DecidirCampeon,
// AnotarPlazaCopa and RepartirPlazasEuropeas for a new season. In a season change it must come
// after the first pass, which still reads these places.
void CPremierLeague::LimpiarPlazas()
{
    MiembrosComunes::VaciarPlazas(m_anCampeones, m_anUEFA, m_anDescendidos);
    m_nPoseedor = 0;
    m_nEntranteCopa = 0;
    m_bEntranteCopa = false;
    m_nCampeon = m_nSubcampeon = 0;
}

// The third Champions League place, the holder and the Intertoto places are not tested. This
// answer moves the objective methods from the running weekly limits to the final ones.
bool CPremierLeague::TemporadaCerrada()
{
    return m_nCampeon && m_nSubcampeon && m_anCampeones[0] && m_anCampeones[1] && m_anUEFA[0] && m_anUEFA[1] &&
           m_anUEFA[2] && m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2];
}

// Looks at the UEFA places only, so a club in m_anCampeones gets false and callers test that array
// themselves. The check on equipo keeps id 0 from matching an empty place.
bool CPremierLeague::EsEuropeo(uint32_t equipo) const
{
    for (uint16_t t : m_anUEFA)
        if (equipo && t == equipo)
            return true;
    return false;
}

bool CPremierLeague::EsDescendido(uint32_t equipo) const
{
    for (uint16_t t : m_anDescendidos)
        if (equipo && t == equipo)
            return true;
    return false;
}

// ---- The date ----

bool CPremierLeague::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    // Stays true only when ProcesarLiga takes the date; AnadirEstado reads it later to decide
    // whether to add the matchday to the status text.
    m_bClaves = true;
    if (ProcesarLiga(fecha, bSoloPreparar))
        return true;
    m_bClaves = false;
    DecidirCampeon(bSoloPreparar);
    AnotarPlazasChampions();
    AnotarPlazaCopa(fecha);
    // The call that shares out the European places ends here, leaving relegation to another call.
    if (RepartirPlazasEuropeas(fecha))
        return true;
    DecidirDescensos(bSoloPreparar);
    return false;
}

void CPremierLeague::DecidirCampeon(bool preparar)
{
    if (!LigaJugada() || (m_nCampeon && m_nSubcampeon))
        return;
    CLista<uint16_t> t;
    if (!TablaFinal(t))
        return;
    // The third place is noted on either pass, the champion and runner-up only on the preparing
    // one. Once those two are set the guard above returns early, so the champion's screen is shown
    // once a season.
    m_anCampeones[2] = t[2];
    if (!preparar)
        return;
    m_nCampeon = t[0];
    m_nSubcampeon = t[1];
    PantallasComp::MostrarPantallaCompeticion(IdCompeticionActual(), m_nCampeon);
}

void CPremierLeague::AnotarPlazasChampions()
{
    if (m_anCampeones[0] == 0 && (m_nCampeon || m_nSubcampeon)) {
        m_anCampeones[0] = m_nCampeon;
        m_anCampeones[1] = m_nSubcampeon;
    }
}

// True with both ids 0 means the competition is not in the game. A finished one gives true only if
// both its champion and runner-up are known, and an unfinished one gives false with both ids 0.
bool CPremierLeague::CopaTerminada(int32_t id, const CNXDate& fecha, uint16_t& campeon, uint16_t& subcampeon)
{
    campeon = subcampeon = 0;
    CCompeticion* c = PremierBuscar(id);
    if (!c)
        return true;
    // The English cups are over by their phase (the FA Cup once its European place is settled);
    // any other competition once its last date is past.
    if (auto* fa = dynamic_cast<CCopaInglesa*>(c)) {
        if (fa->m_nFase != CCopaInglesa::kFaseTerminada)
            return false;
    } else if (auto* liga = dynamic_cast<CCopaLigaInglesa*>(c)) {
        if (liga->m_nFase != CCopaLigaInglesa::kFaseTerminada)
            return false;
    } else if (!c->TerminadaEn(fecha)) {
        return false;
    }
    campeon = c->GetCampeon();
    subcampeon = c->GetSubcampeon();
    return campeon && subcampeon;
}

// The flag is kept apart from the id because the id may rightly be 0, when there is no cup.
// RepartirPlazasEuropeas waits for the flag, not for the id.
void CPremierLeague::AnotarPlazaCopa(const CNXDate& fecha)
{
    if (m_bEntranteCopa || !m_anCampeones[0] || !m_anCampeones[1])
        return;
    uint16_t campeon = 0, subcampeon = 0;
    if (!CopaTerminada(IdComp::kCopaInglesa, fecha, campeon, subcampeon))
        return;
    // The cup's European entrant; a game without the cup has none to wait for.
    auto* fa = dynamic_cast<CCopaInglesa*>(PremierBuscar(IdComp::kCopaInglesa));
    m_nEntranteCopa = fa ? fa->m_idPlazaUEFA : campeon;
    m_bEntranteCopa = true;
}

bool CPremierLeague::RepartirPlazasEuropeas(const CNXDate& fecha)
{
    if (!m_nCampeon || !m_anCampeones[0] || !m_anCampeones[1] || !m_bEntranteCopa)
        return false;
    // With all three UEFA places filled the work is done; this keeps later dates from assigning
    // them again.
    if (m_anUEFA[0] && m_anUEFA[1] && m_anUEFA[2])
        return false;
    CFinalistas f;
    uint16_t nada = 0;
    if (!CopaTerminada(IdComp::kCopaEuropa, fecha, f.m_nCampeonEuropa, nada) && PremierBuscar(IdComp::kCopaEuropa))
        return false;
    if (!CopaTerminada(IdComp::kCopaInglesa, fecha, f.m_nCopaFA1, f.m_nCopaFA2))
        return false;
    if (!CopaTerminada(IdComp::kCopaLigaInglesa, fecha, f.m_nCopaLiga1, f.m_nCopaLiga2))
        return false;
    CLista<uint16_t> t;
    if (!TablaFinal(t))
        return false;
    AsignarPlazasEuropeas(t.GetDatos(), t.GetNum(), f);
    return true;
}

void CPremierLeague::AsignarPlazasEuropeas(const uint16_t* t, int n, const CFinalistas& f)
{
    // Reads past the end of the table give 0, so a short table leaves places empty instead of
    // reading out of bounds.
    auto en = [&](int i) -> uint16_t { return i >= 0 && i < n ? t[i] : 0; };
    for (int i = 0; i < 3; ++i)
        m_anCampeones[i] = en(i);
    const uint16_t h = f.m_nCampeonEuropa;
    // A European champion already in the top three needs no place of its own, and a foreign one
    // takes none from England.
    if (h && h != en(0) && h != en(1) && h != en(2) && Entorno::PaisDeEquipo(h) == PaisComp::kInglaterra)
        m_nPoseedor = h;
    const uint16_t poseedor = m_nPoseedor;
    auto esPoseedor = [&](uint16_t x) { return poseedor && x == poseedor; };
    // k is the next table index to hand out, starting at the 4th club. The holder is stepped over
    // wherever it is met: with the holder 4th, the UEFA places go to the 5th and 6th and k ends at
    // 6; with no holder near, they go to the 4th and 5th and k ends at 5.
    int k = 3;
    if (esPoseedor(en(k)))
        ++k;
    m_anUEFA[0] = en(k++);
    if (esPoseedor(en(k)))
        ++k;
    m_anUEFA[1] = en(k++);
    if (esPoseedor(en(k)))
        ++k;
    // Captures by reference, so it sees the two UEFA places just filled. The third is left out
    // because it is what the cups now decide.
    auto clasificado = [&](uint16_t x) {
        return x == m_anCampeones[0] || x == m_anCampeones[1] || x == m_anCampeones[2] || esPoseedor(x) ||
               x == m_anUEFA[0] || x == m_anUEFA[1];
    };
    uint16_t candidato;
    // The League Cup winner, or else its runner-up, is candidate for the third UEFA place if not
    // yet qualified. Failing both, the next club in the table is, and k moves past it.
    if (f.m_nCopaLiga1 && !clasificado(f.m_nCopaLiga1)) {
        candidato = f.m_nCopaLiga1;
        k = 5;
    } else if (f.m_nCopaLiga2 && !clasificado(f.m_nCopaLiga2)) {
        candidato = f.m_nCopaLiga2;
        k = 5;
    } else {
        candidato = en(k++);
    }
    // A free FA Cup finalist comes before the candidate, and k steps back so that a table club
    // that loses the place heads the Intertoto list. With no holder and no free League Cup
    // finalist, the candidate is the 6th club and k is 6; an FA Cup winner from 12th takes the
    // place, k returns to 5 and the 6th, 7th and 8th go to the Intertoto.
    if (f.m_nCopaFA1 && !clasificado(f.m_nCopaFA1)) {
        m_anUEFA[2] = f.m_nCopaFA1;
        --k;
    } else if (f.m_nCopaFA2 && !clasificado(f.m_nCopaFA2)) {
        m_anUEFA[2] = f.m_nCopaFA2;
        --k;
    } else {
        m_anUEFA[2] = candidato;
    }
    for (int i = 0; i < 3; ++i) {
        // Stepping k back can land it on a club that already has a UEFA place, so those clubs and
        // the holder are passed over here.
        while (k < n && (esPoseedor(en(k)) || en(k) == m_anUEFA[0] || en(k) == m_anUEFA[1] || en(k) == m_anUEFA[2]))
            ++k;
        m_anIntertoto[i] = en(k++);
    }
}

void CPremierLeague::DecidirDescensos(bool preparar)
{
    if (!preparar || !LigaJugada())
        return;
    CLista<uint16_t> t;
    if (!TablaFinal(t))
        return;
    const int n = t.GetNum();
    m_anDescendidos[0] = t[n - 1];
    m_anDescendidos[1] = t[n - 2];
    m_anDescendidos[2] = t[n - 3];
}

// ---- Objectives ----

// The level the weekly place stands for, by the same places as the objectives while the season runs.
int CPremierLeague::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(PosicionSemanal(equipo), 0, {0, 6, 12});
}

// Positions count from 0, so p == 0 is the leader and p < 13 the top thirteen. Falling through
// matters with the cups: a level 2 club ending 15th fails p < 13 but still meets its objective if
// a cup gave it a UEFA place.
bool CPremierLeague::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int nivel = PremierNivel(equipo);
    if (nivel < 0 || nivel > 3)
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    // Each level falls back on the one above it.
    if (nivel == 3 && (cerrada ? !EsDescendido(equipo) : p < 16))
        return true;
    if (nivel >= 2 && p < 13)
        return true;
    if (nivel >= 1) {
        const bool cumple = cerrada ? EsEuropeo(equipo) || equipo == m_anCampeones[0] || equipo == m_anCampeones[1] ||
                                          equipo == m_anCampeones[2] || p < 6
                                    : p <= 6;
        if (cumple)
            return true;
    }
    return cerrada ? equipo == m_nCampeon : p == 0;
}

// Looser than ObjetivoCumplido. At level 2 a club lying 17th (p = 16) is not acceptable while the
// season runs, but is once it closes, provided it was not relegated.
bool CPremierLeague::ObjetivoAceptable(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int p = PosicionSemanal(equipo);
    const bool cerrada = TemporadaCerrada();
    switch (PremierNivel(equipo)) {
    case 0: return cerrada ? equipo == m_nCampeon || EsEuropeo(equipo) || p < 6 : p < 4;
    case 1: return cerrada ? EsEuropeo(equipo) || p <= 9 : p <= 9;
    case 2: return cerrada ? p < 13 || !EsDescendido(equipo) : p < 16;
    case 3: return cerrada ? !EsDescendido(equipo) : true;
    default: return false;
    }
}

// Not the plain opposite of ObjetivoAceptable: a club outside the league has neither an acceptable
// nor a failed objective.
bool CPremierLeague::ObjetivoFallado(uint32_t equipo)
{
    return EsParticipante(equipo) && !ObjetivoAceptable(equipo);
}

int CPremierLeague::GetNivelPorPorcentaje(int porcentaje)
{
    // Level 0 is the most demanding; 78 per cent, for example, gives level 1.
    return porcentaje >= 80 ? 0 : (porcentaje >= 76 ? 1 : (porcentaje >= 72 ? 2 : 3));
}

const char* CPremierLeague::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoPrimera(nivel);
}

const char* CPremierLeague::GetTextoNivel(int nivel)
{
    return TextoPosicion(nivel, kNumEquipos);
}

// ---- Root answers ----

const CDescriptorCompeticion& CPremierLeague::GetDescriptor() const
{
    return DescriptorDeLiga(kId, CCompeticion::GetDescriptor());
}


void CPremierLeague::GetDescendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anDescendidos);
}

void CPremierLeague::GetPlazasContinentales(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anUEFA, 3);
}

void CPremierLeague::AnadirEstado(char* texto, int32_t, int32_t)
{
    if (m_bClaves)
        AnadirJornada(texto);
}

bool CPremierLeague::LeerActualizacion() { return LeerActualizacionIng("PREMI"); }
bool CPremierLeague::EscribirActualizacion() { return EscribirActualizacionIng("PREMI"); }

template <class Paso>
void CPremierLeague::CamposPropios(Paso r)
{
    // Guardar and Cargar share this body, so the order of these lines is the record's layout.
    // Moving or adding a field makes records already saved read wrongly.
    r.Campo(m_anCampeones);
    r.Campo(m_nPoseedor);
    r.Campo(m_anIntertoto);
    r.Campo(m_nEntranteCopa);
    r.BanderaUno(m_bEntranteCopa);
    r.Campo(m_anUEFA);
    r.Campo(m_anDescendidos);
    CamposReservados(r, 2);
}

bool CPremierLeague::Guardar(CNXOutputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        EscribirEtiqueta(fichero, "PREMIERLEAGUE", 13);
        EscribirBase(fichero);
        CamposPropios(CEscrituraCompeticion(fichero));
    });
}

bool CPremierLeague::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        LeerEtiqueta(fichero, "PREMIERLEAGUE", 13);
        LeerBase(fichero);
        CamposPropios(CLecturaCompeticion(fichero));
    });
}

// ---- Season change ----

bool CPremierLeague::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        if (!PremierBuscar(IdComp::kFirstDivision))
            return false;
        CCambioDivision* r = NuevoCambio();
        // Slots 0 to 2 hold the clubs going down and 3 to 5 those coming up; the second pass pairs
        // slot k with slot 3 + k.
        for (int k = 0; k < 3; ++k)
            r->m_anIds[k] = m_anDescendidos[k];
        CListaIdsEquipo suben;
        if (CCompeticion* first = PremierBuscar(IdComp::kFirstDivision))
            first->GetAscendidos(suben);
        for (int k = 0; k < 3 && k < suben.GetNum(); ++k)
            r->m_anIds[3 + k] = suben[k];
        // England's European places go to the cups themselves, and its qualifier list to the
        // champions' cup; the holder place, the third Intertoto place and the cup's entrant enter
        // no cup from here.
        PlazasLiga::Entregar(PaisComp::kInglaterra, {m_anCampeones[0], m_anCampeones[1], m_anCampeones[2]},
                             {m_anUEFA[0], m_anUEFA[1], m_anUEFA[2]}, {m_anIntertoto[0], m_anIntertoto[1]});
        m_nPoseedor = 0;
        *ppTraspaso = r;
        return true;
    }
    // The object made in the first pass comes back through ppTraspaso. This pass owns it and
    // deletes it whether or not the new season could be installed.
    auto* r = static_cast<CCambioDivision*>(*ppTraspaso);
    if (!r)
        return false;
    for (int k = 0; k < 3; ++k)
        Sustituir(r->m_aOrden, r->m_anIds[k], r->m_anIds[3 + k]);
    LimpiarPlazas();
    const bool hecho = InstalarTemporada(r->m_aOrden);
    delete r;
    *ppTraspaso = nullptr;
    return hecho;
}
