// The shared answers of the Spanish first and second divisions.
#include "competitions/espana/ligaesp.h"

#include <cstdio>
#include <cstring>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/entorno.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/esquemacolores.h"
#include "competitions/ligas.h"
#include "competitions/miembroscomunes.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"


// Gives the answers that two leagues share, taking what differs between them from a table of
// constants. The league keeps only a reference to that table and a pointer to the file prefix, so
// both must outlive it. Questions about a date look first at its matchday, then at the extra
// matches, which count only while their m_bHay is set. Guardar and Cargar both run CamposCabecera
// and then the derived league's CamposPropios, so the two directions share one field order.
CLigaEsp::CLigaEsp(const int32_t& id, const CNXDate* fechas, int numFechas, const char* prefijoFichero,
                   const CConstantes& constantes)
    : CLigaCalendario(id, fechas, numFechas), m_szPrefijo(prefijoFichero), m_Constantes(constantes)
{
}

const CDescriptorCompeticion& CLigaEsp::GetDescriptor() const
{
    return DescriptorDeLiga(GetId(), CCompeticion::GetDescriptor());
}

char* CLigaEsp::GetNombre(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombre(), buffer, tam);
}

const char* CLigaEsp::GetTextoNombre()
{
    // The constants hold the address of a text pointer, which is read at each call, so the name
    // follows whatever that pointer holds at the time.
    return *m_Constantes.m_ppNombre;
}

char* CLigaEsp::GetNombreCorto(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombreCorto(), buffer, tam);
}

const char* CLigaEsp::GetTextoNombreCorto()
{
    return *m_Constantes.m_ppNombreCorto;
}

char* CLigaEsp::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    return MiembrosComunes::NombreGrupo(*this, grupo, buffer, tam);
}

// Thresholds must run from high to low, because the first one reached decides. With levels 2 to 5
// and thresholds 80, 50 and 20, a percentage of 60 misses 80, reaches 50 and gives 2 + 1 = 3,
// while 10 reaches none and gives 5. The limit of 3 keeps k inside m_anUmbrales when a league has
// more levels.
int CLigaEsp::GetNivelPorPorcentaje(int porcentaje)
{
    const int niveles = m_Constantes.m_nNivelMax - m_Constantes.m_nNivelMin;
    for (int k = 0; k < niveles && k < 3; ++k)
        if (porcentaje >= m_Constantes.m_anUmbrales[k])
            return m_Constantes.m_nNivelMin + k;
    return m_Constantes.m_nNivelMax;
}

const char* CLigaEsp::GetTextoNivelObjetivo(int nivel)
{
    const int n = nivel < m_Constantes.m_nNivelMin ? m_Constantes.m_nNivelMin
                                                   : (nivel > m_Constantes.m_nNivelMax ? m_Constantes.m_nNivelMax : nivel);
    return m_Constantes.m_ppObjetivos[n - m_Constantes.m_nNivelMin];
}

const char* CLigaEsp::GetTextoNivel(int nivel)
{
    return nivel >= 0 && nivel < m_Constantes.m_nPosiciones ? TextoPosicion(nivel) : nullptr;
}

bool CLigaEsp::LeerActualizacion()
{
    // The callback raises this flag when a file is read, so it must start lowered. A true answer
    // with the flag still down means there was no file, and only that case goes on to build the
    // calendar from the clubs and the built-in dates.
    m_bLeyendoFichero = false;
    const bool leido = ::LeerActualizacion(*this, m_szPrefijo, m_nNumeroFichero, [](CCompeticion& c) {
        auto& liga = static_cast<CLigaEsp&>(c);
        liga.m_bLeyendoFichero = true;
        liga.PrepararTemporada(false);
    });
    // A refused file answers false as it is: it may have been refused in a trial league before this
    // one was prepared.
    if (m_bLeyendoFichero || !leido) {
        m_bLeyendoFichero = false;
        return leido;
    }
    if (!EquiposPuestos())
        return false;
    PonerFechasTemporada();
    return GenerarCalendarioInicial();
}

bool CLigaEsp::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, m_szPrefijo, m_nNumeroFichero))
        return false;
    PrepararTemporada(true);
    return true;
}

char* CLigaEsp::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    if (!buffer || tam <= 0)
        return nullptr;
    const int k = JornadaDeFecha(fecha);
    if (k >= 0) {
        const int n = std::snprintf(buffer, static_cast<std::size_t>(tam), tx_comp::TX_JORN, static_cast<unsigned>(k + 1));
        // snprintf returns the length the whole text needs, without its terminator. With tam 10, a
        // text of 10 characters gives n = 10 and the answer is null, because it was cut; 9
        // characters just fit.
        return n >= 0 && n < tam ? buffer : nullptr;
    }
    for (int i = 0; i < m_nNumExtras; ++i)
        if (m_aExtras[i].m_bHay && m_aExtras[i].m_Fecha == fecha)
            return CopiarNombre(tx_comp::TX_DESEMPATE, buffer, tam);
    return nullptr;
}

bool CLigaEsp::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    const int k = JornadaDeFecha(fecha);
    if (k >= 0) {
        for (int i = 0; i < m_nPorJornada; ++i) {
            CPartido* p = Partido(k, i);
            if (p && (p->m_nLocal == equipo || p->m_nVisitante == equipo)) {
                pPartido = p;
                // The caption is optional and its copy is not checked: the match counts as found
                // even when the text does not fit.
                if (texto && tam > 0) {
                    char caption[64];
                    std::snprintf(caption, sizeof caption, tx_comp::TX_JORN, static_cast<unsigned>(k + 1));
                    CopiarNombre(caption, texto, tam);
                }
                return true;
            }
        }
    }
    for (int i = 0; i < m_nNumExtras; ++i) {
        CPartidoExtra& x = m_aExtras[i];
        if (x.m_bHay && x.m_Fecha == fecha && (x.m_Partido.m_nLocal == equipo || x.m_Partido.m_nVisitante == equipo)) {
            pPartido = &x.m_Partido;
            CopiarNombre(tx_comp::TX_DESEMPATE, texto, tam);
            return true;
        }
    }
    return false;
}

bool CLigaEsp::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    // An id of 0 is an empty side of a match, so it is dropped before the set of clubs is asked.
    auto pregunta = [&](uint32_t t) { return t != 0 && equipos.Contiene(t); };
    const int k = JornadaDeFecha(fecha);
    for (int i = 0; k >= 0 && i < m_nPorJornada; ++i) {
        const CPartido* p = Partido(k, i);
        if (p && (pregunta(p->m_nLocal) || pregunta(p->m_nVisitante)))
            return true;
    }
    for (int i = 0; i < m_nNumExtras; ++i) {
        const CPartidoExtra& x = m_aExtras[i];
        if (x.m_bHay && x.m_Fecha == fecha && (pregunta(x.m_Partido.m_nLocal) || pregunta(x.m_Partido.m_nVisitante)))
            return true;
    }
    return false;
}

CNXDate& CLigaEsp::GetUltimaFecha(CNXDate& fecha)
{
    // Starts from the last matchday and lets an extra match only move the date later. The result
    // goes into the caller's variable, and the reference returned is to that same variable.
    fecha = FechaJornada(m_nNumJornadas - 1);
    for (int i = 0; i < m_nNumExtras; ++i)
        if (m_aExtras[i].m_bHay && fecha < m_aExtras[i].m_Fecha)
            fecha = m_aExtras[i].m_Fecha;
    return fecha;
}

int CLigaEsp::GetLimiteExtranjerosPlantilla()
{
    return 5;
}

const char* CLigaEsp::GetTextoLimitePlantilla()
{
    return TextosComp::ErrorExtr5();
}

bool CLigaEsp::EsLigaPrincipal()
{
    return true;
}

int CLigaEsp::ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    return ValoresLigaEsp::ValorResultado(nivelLocal, nivelVisitante, equipo, CContextoJuego::m_pPartidoActual);
}

int CLigaEsp::GetExpectativa(uint32_t equipo, int nivel)
{
    // The current position is judged as of the first matchday's date, not the date of the call.
    const CNXDate primera = FechaJornada(0);
    return ValoresLigaEsp::ConfianzaEnFecha(PosicionActual(equipo), nivel, primera, false);
}

const char* CLigaEsp::GetTextoIntervalo(int32_t)
{
    return tx_comp::TX_INTERVALO;
}

const char* CLigaEsp::GetTextoIntervaloPlural(int32_t)
{
    return tx_comp::TX_INTERVALO_PLURAL;
}

int32_t CLigaEsp::IdCompeticionActual() const
{
    return IdEnJuego();
}

void CLigaEsp::AlAmonestar(CJugador* pJugador)
{
    // Bookings, dismissals and injuries are noted under the competition being played, which may
    // not be this league.
    MiembrosComunes::AnotarAmonestacion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CLigaEsp::AlExpulsar(CJugador* pJugador)
{
    MiembrosComunes::AnotarExpulsion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CLigaEsp::AlLesionar(CJugador* pJugador)
{
    MiembrosComunes::AnotarLesion(pJugador, static_cast<uint32_t>(IdCompeticionActual()),
                                  m_Constantes.m_anOtrasLesion, 4);
}

void CLigaEsp::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t)
{
    // Unlike the hooks above, this one files the cards under the league's own id, whatever
    // competition is in play.
    ValoresLigaEsp::AnotarTarjetas(pJugador, amonestaciones, static_cast<uint32_t>(GetId()));
}

void CLigaEsp::AnadirEstado(char* texto, int32_t, int32_t)
{
    if (!texto)
        return;
    MiembrosComunes::EstadoJornada(texto, static_cast<int>(m_nJornadaEnJuego), m_nNumJornadas);
}

CPaginaBase* CLigaEsp::CrearPaginaClasificacion(int grupo)
{
    return PantallasComp::CrearPagina(this, ETipoPaginaComp::kClasificacion, grupo);
}

const char* CLigaEsp::TextoPosicion(int nivel)
{
    return TextoPuesto(nivel);
}

template <class Paso>
bool CLigaEsp::CamposCabecera(Paso r, CLista<uint16_t>* extras)
{
    constexpr bool kLee = Paso::kLee;
    r.Etiqueta(m_Constantes.m_szEtiqueta, 5);
    uint8_t puestos = m_bEquiposPuestos ? 1 : 0;
    r.Campo(puestos);
    uint16_t n = m_nNumEquipos;
    if constexpr (kLee)
        n = LeerNumEquipos(r.Flujo(), m_Constantes.m_nMaxEquiposRegistro);
    else
        r.Campo(n);
    uint16_t m = extras ? static_cast<uint16_t>(extras->GetNum()) : 0;
    if (extras) {
        r.Campo(m);
        if constexpr (kLee)
            if (m > m_Constantes.m_nMaxExtrasRegistro)
                throw 1;
    }
    if constexpr (kLee) {
        // The record must hold its arrays before anything is sized for them.
        const int32_t partidos = static_cast<int32_t>(::NumJornadas(n)) * ::PartidosPorJornada(n);
        // The least number of bytes that must still follow: three 16-bit numbers for each team
        // (entrant, order and tie-break), two bytes for each extra id and at least one for each
        // match. With 20 teams and 3 extra ids that is 120 + 6 plus the matches. Checking here
        // means a short record is refused before any list changes size.
        if (r.Flujo().GetSize() - r.Flujo().GetPosition() < static_cast<int32_t>(n) * 6 + m * 2 + partidos)
            throw 1;
        AjustarNumEquipos(n);
        if (extras)
            extras->SetSize(m);
        TocarEquipos();
    }
    for (CLista<uint16_t>* l : {&m_aEquipos, &m_aOrden})
        for (uint16_t& v : *l)
            r.Campo(v);
    if (extras)
        for (uint16_t& v : *extras)
            r.Campo(v);
    for (uint16_t& v : m_aDesempate)
        r.Campo(v);
    if constexpr (kLee)
        LeerPartidosYFechas(r.Flujo());
    else
        EscribirPartidosYFechas(r.Flujo());
    // Only the byte 1 counts as set; any other value reads as no entrants. The flag is returned
    // instead of stored because the division's own fields are still to be read.
    return puestos == 1;
}

bool CLigaEsp::Guardar(CNXOutputStream& f)
{
    if (!m_bDatos)
        return false;
    return IntentarRegistro(f, [&] {
        CamposCabecera(CEscrituraCompeticion(f), ExtrasRegistro());
        CamposPropios(CEscrituraCompeticion(f));
    });
}

bool CLigaEsp::Cargar(CNXInputStream& f)
{
    if (!m_bDatos)
        return false;
    return IntentarRegistro(f, [&] {
        const bool puestos = CamposCabecera(CLecturaCompeticion(f), ExtrasRegistro());
        CamposPropios(CLecturaCompeticion(f));
        // This comes last on purpose: a throw while reading the head or the division's own fields
        // skips it, so a record read in part never marks the entrants as set.
        m_bEquiposPuestos = puestos;
    });
}

// ---- Objectives ----

bool CLigaEsp::NivelYPosicion(uint32_t equipo, int& nivel, int& posicion)
{
    // For a club that does not play here, nivel and posicion are left untouched, so the caller
    // must look at the answer before using them.
    if (!EsParticipante(equipo))
        return false;
    nivel = NivelDeEquipo(equipo);
    posicion = PosicionActual(equipo);
    return true;
}

bool CLigaEsp::ObjetivoFallado(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int nivel = NivelDeEquipo(equipo);
    // A level outside the league's range belongs to no objective of this league, so it counts as
    // not failed and ObjetivoAceptable is not asked.
    if (nivel < m_Constantes.m_nNivelMin || nivel > m_Constantes.m_nNivelMax)
        return false;
    return !ObjetivoAceptable(equipo);
}

// ---- Season change ----

void CLigaEsp::CambiarPlazas(uint16_t* tabla, int n, const CListaIdsEquipo& salen, const CListaIdsEquipo& entran)
{
    if (salen.GetNum() != entran.GetNum())
        return;
    // Replaces ids in place, one pair after another: with salen 5, 9 and entran 12, 14, the table
    // 3, 5, 9 becomes 3, 12, 14. The lists must have no club in common, because an id just written
    // would be replaced again if it came later in salen. A leaving club that is not in the table
    // changes nothing.
    for (int k = 0; k < salen.GetNum(); ++k)
        for (int i = 0; i < n; ++i)
            if (tabla[i] == salen[k])
                tabla[i] = entran[k];
}
