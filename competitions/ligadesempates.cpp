// The league base with deciders: the deciders kept by the divisions, their dates and texts, the
// update file and the pages.
#include "competitions/ligadesempates.h"

#include <cstring>
#include <memory>

#include "competitions/actualizacion.h"
#include "competitions/cuentasliga.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/miembroscomunes.h"
#include "core/registroflujo.h"
#include "texts/tx_comp.h"

CLigaDesempates::CLigaDesempates(const int32_t& id) : CLigaBase(id) {}

CLigaDesempates::~CLigaDesempates()
{
    BorrarDesempates();
}

void CLigaDesempates::BorrarDesempates()
{
    for (CDesempate& d : m_aDesempates)
        d.Borrar();
}

bool CLigaDesempates::PrepararTemporada(bool liberar)
{
    for (int i = 0; i < kMaxDesempates; ++i)
        if (!ConservaDesempate(i)) {
            delete m_aDesempates[i].m_pPartido;
            m_aDesempates[i].m_pPartido = nullptr;
        }
    if (PrepararCalendario(liberar))
        return true;
    PrepararCalendario(true);
    return false;
}

CPartido* CLigaDesempates::NuevoDesempate(int i, uint16_t local, uint16_t visitante, int32_t aforoMinimo,
                                      const CNXDate& fecha)
{
    return NuevoDesempateEn(m_aDesempates[i], local, visitante, aforoMinimo, fecha, m_FechaReserva);
}

uint16_t CLigaDesempates::JugarDesempateSiToca(int i, const CNXDate& fecha, bool preparar, bool& jugado, uint16_t& perdedor)
{
    const uint16_t ganador = JugarDesempateDe(m_aDesempates[i], fecha, preparar, jugado, perdedor);
    if (jugado)
        m_nJornadaEnJuego = -1;
    return ganador;
}

bool CLigaDesempates::TablaFinalCompleta(CListaIdsEquipo& t, int minimo)
{
    if (!CalendarioTerminado() || m_nNumEquipos < minimo || m_aEquipos.GetNum() != m_nNumEquipos ||
        m_aAzar.GetNum() != m_nNumEquipos || m_aPartidos.GetNum() != m_nNumJornadas * m_nPorJornada)
        return false;
    OrdenFinal(t);
    return t.GetNum() == m_nNumEquipos;
}

bool CLigaDesempates::DecidirTituloDesempate(int i, int32_t aforo, const CListaIdsEquipo& t, const CNXDate& fecha,
                                             bool preparar, bool segundoPorDesempate)
{
    bool jugado = false;
    CDesempate& d = m_aDesempates[i];
    if (!m_nCampeon) {
        if (preparar && !d.m_pPartido) {
            const int p0 = PuntosFinales(t[0]), p1 = PuntosFinales(t[1]);
            if (p0 != p1) {
                m_nCampeon = t[0];
                if (!segundoPorDesempate || p1 != PuntosFinales(t[2]))
                    m_nSubcampeon = t[1];
            } else {
                NuevoDesempate(i, t[0], t[1], aforo, fecha);
            }
        }
        uint16_t perdedor = 0;
        if (const uint16_t ganador = JugarDesempateSiToca(i, fecha, preparar, jugado, perdedor)) {
            m_nCampeon = ganador;
            m_nSubcampeon = perdedor;
        }
    }
    if (segundoPorDesempate && m_nCampeon && !m_nSubcampeon) {
        // The runner-up decider follows the title in the same pass.
        if (preparar && !d.m_pPartido)
            NuevoDesempate(i, t[1], t[2], aforo, fecha);
        bool jugadoSegundo = false;
        uint16_t perdedor = 0;
        if (const uint16_t ganador = JugarDesempateSiToca(i, fecha, preparar, jugadoSegundo, perdedor))
            m_nSubcampeon = ganador;
        jugado = jugado || jugadoSegundo;
    }
    return jugado;
}

bool CLigaDesempates::DecidirTresAscensos(int i, int32_t aforo, const CListaIdsEquipo& t, const CNXDate& fecha,
                                          bool preparar, uint16_t (&ascendidos)[3])
{
    uint16_t tercero = 0;
    if (preparar && !m_aDesempates[i].m_pPartido) {
        if (PuntosFinales(t[2]) != PuntosFinales(t[3]))
            tercero = t[2];
        else
            NuevoDesempate(i, t[2], t[3], aforo, fecha);
    }
    bool jugado = false;
    uint16_t perdedor = 0;
    if (const uint16_t ganador = JugarDesempateSiToca(i, fecha, preparar, jugado, perdedor))
        tercero = ganador;
    if (tercero) {
        ascendidos[0] = t[0];
        ascendidos[1] = t[1];
        ascendidos[2] = tercero;
    }
    return jugado;
}

bool CLigaDesempates::DecidirTituloTablaFinal(int i, int32_t aforo, int minimo, const CNXDate& fecha, bool preparar)
{
    if (m_nCampeon && m_nSubcampeon)
        return false;
    CListaIdsEquipo t;
    if (!TablaFinalCompleta(t, minimo))
        return false;
    return DecidirTituloDesempate(i, aforo, t, fecha, preparar, false);
}

bool CLigaDesempates::DecidirTresAscensosTablaFinal(int i, int32_t aforo, int minimo, const CNXDate& fecha,
                                                    bool preparar, uint16_t (&ascendidos)[3])
{
    if (ascendidos[0] && ascendidos[1] && ascendidos[2])
        return false;
    CListaIdsEquipo t;
    if (!TablaFinalCompleta(t, minimo))
        return false;
    return DecidirTresAscensos(i, aforo, t, fecha, preparar, ascendidos);
}

bool CLigaDesempates::DecidirTresDescensos(int i, int32_t aforo, const CListaIdsEquipo& t, int n,
                                           const CNXDate& fecha, bool preparar, uint16_t (&descendidos)[3])
{
    uint16_t tercero = descendidos[2];
    if (!tercero && preparar && !m_aDesempates[i].m_pPartido) {
        if (PuntosFinales(t[n - 3]) != PuntosFinales(t[n - 4]))
            tercero = t[n - 3];
        else
            NuevoDesempate(i, t[n - 3], t[n - 4], aforo, fecha);
    }
    bool jugado = false;
    uint16_t perdedor = 0;
    if (JugarDesempateSiToca(i, fecha, preparar, jugado, perdedor))
        tercero = perdedor;
    if (tercero) {
        descendidos[0] = t[n - 1];
        descendidos[1] = t[n - 2];
        descendidos[2] = tercero;
    }
    return jugado;
}

void CLigaDesempates::EscribirDesempate(CNXOutputStream& f, int i) const
{
    m_aDesempates[i].Escribir(f);
}

void CLigaDesempates::LeerDesempate(CNXInputStream& f, int i)
{
    m_aDesempates[i].Leer(f);
}

bool CLigaDesempates::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] {
        EscribirCabeceraLiga(f, Etiqueta(), LetrasEtiqueta());
        EscribirPropio(f);
    });
}

bool CLigaDesempates::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] {
        LeerCabeceraLiga(f, Etiqueta(), LetrasEtiqueta());
        LeerPropio(f);
    });
}

// ---- Root answers ----

char* CLigaDesempates::DescribirFecha(int32_t n, const CNXDate& fecha, char* buffer, int tam)
{
    if (char* r = CLigaBase::DescribirFecha(n, fecha, buffer, tam))
        return r;
    for (int i = 0; i < m_nNumDesempates; ++i)
        if (!ConservaDesempate(i) && m_aDesempates[i].m_pPartido && m_aDesempates[i].m_Fecha == fecha)
            return MiembrosComunes::CopiarTexto(tx_comp::TX_DESEMPATE, buffer, tam);
    return nullptr;
}

bool CLigaDesempates::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (CLigaBase::BuscarPartido(pPartido, fecha, equipo, texto, tam))
        return true;
    for (int i = 0; i < m_nNumDesempates; ++i) {
        if (ConservaDesempate(i))
            continue;
        CDesempate& d = m_aDesempates[i];
        if (!d.m_pPartido || !(d.m_Fecha == fecha) || !JuegaPartidoLiga(*d.m_pPartido, equipo))
            continue;
        const bool escrito = DescribirFecha(0, fecha, texto, tam) != nullptr;
        pPartido = escrito ? d.m_pPartido : nullptr;
        return escrito;
    }
    return false;
}

bool CLigaDesempates::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    if (CLigaBase::TienePartido(fecha, equipo))
        return true;
    for (int i = 0; i < m_nNumDesempates; ++i) {
        if (ConservaDesempate(i))
            continue;
        const CDesempate& d = m_aDesempates[i];
        if (d.m_pPartido && d.m_Fecha == fecha && JuegaPartidoLiga(*d.m_pPartido, equipo))
            return true;
    }
    return false;
}

bool CLigaDesempates::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    if (CalendarioTieneAlguno(fecha, equipos))
        return true;
    for (int i = 0; i < m_nNumDesempates; ++i) {
        if (ConservaDesempate(i))
            continue;
        const CDesempate& d = m_aDesempates[i];
        if (d.m_pPartido && d.m_Fecha == fecha &&
            (equipos.Contiene(d.m_pPartido->m_nLocal) || equipos.Contiene(d.m_pPartido->m_nVisitante)))
            return true;
    }
    return false;
}

int CLigaDesempates::GetNumFechas()
{
    return CLigaBase::GetNumFechas() + 1;
}

const CNXDate* CLigaDesempates::GetFecha(int indice)
{
    const int base = CLigaBase::GetNumFechas();
    if (indice == base)
        return &m_FechaReserva;
    return CLigaBase::GetFecha(indice);
}

CNXDate& CLigaDesempates::GetPrimeraFecha(CNXDate& fecha)
{
    return CDesempate::AmpliarFechas(m_aDesempates, m_nNumDesempates, CLigaBase::GetPrimeraFecha(fecha), false,
                                     [this](int i) { return !ConservaDesempate(i); });
}

CNXDate& CLigaDesempates::GetUltimaFecha(CNXDate& fecha)
{
    return CDesempate::AmpliarFechas(m_aDesempates, m_nNumDesempates, CLigaBase::GetUltimaFecha(fecha), true,
                                     [this](int i) { return !ConservaDesempate(i); });
}

bool CLigaDesempates::TerminadaEn(const CNXDate& fecha)
{
    return TemporadaTerminada() && CCompeticion::TerminadaEn(fecha);
}

bool CLigaDesempates::LeerActualizacion()
{
    std::unique_ptr<CLigaDesempates> prueba(CrearVacia());
    return LeerActualizacionLiga(Etiqueta(), Prefijo(), prueba.get());
}

bool CLigaDesempates::EscribirActualizacion()
{
    return EscribirActualizacionLiga(Prefijo());
}

CPaginaBase* CLigaDesempates::CrearPaginaClasificacion(int grupo)
{
    return PantallasComp::CrearPagina(this, ETipoPaginaComp::kClasificacion, grupo);
}

CPaginaBase* CLigaDesempates::CrearPaginaFinTemporada(int grupo)
{
    return PaginaFinTemporadaSi(TemporadaTerminada(), grupo);
}

// ---- Objectives of a second division ----

bool CLigaDesempates::ObjetivoCumplidoSegunda(uint32_t equipo, const uint16_t (&ascendidos)[3])
{
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 4 || nivel > 6)
        return false;
    const int p = GetPosicion(equipo);
    const bool fin = TemporadaTerminada();
    const bool ascendido = equipo && EnLista(static_cast<uint16_t>(equipo), ascendidos, 3);
    switch (nivel) {
    case 4: return fin ? ascendido : p < 3;
    case 5: return fin ? (p < 14 || ascendido) : p < 15;
    default: return true;
    }
}

bool CLigaDesempates::ObjetivoAceptableSegunda(uint32_t equipo, const uint16_t (&ascendidos)[3])
{
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 4 || nivel > 6)
        return false;
    const int p = GetPosicion(equipo);
    switch (nivel) {
    case 4: return (TemporadaTerminada() && equipo && EnLista(static_cast<uint16_t>(equipo), ascendidos, 3)) || p < 7;
    case 5: return p < 18;
    default: return true;
    }
}
