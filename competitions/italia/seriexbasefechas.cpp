// The Italian league base's dates and deciders: the deciding matches a division keeps, the first and
// last dates, the captions of a date, the update file, the pictures and the colours.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/cuentasliga.h"
#include "competitions/entorno.h"
#include "competitions/italia/calendariositalia.h"
#include "competitions/italia/enlaceitalia.h"
#include "competitions/italia/seriexbase.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

// ---- Deciders ----

void CSerieXBase::BorrarDesempates()
{
    for (CDesempate& d : m_aDesempates)
        d.Borrar();
}

CPartido* CSerieXBase::NuevoDesempate(int i, uint16_t local, uint16_t visitante, int32_t aforoMinimo, const CNXDate& fecha)
{
    return NuevoDesempateEn(m_aDesempates[i], local, visitante, aforoMinimo, fecha, m_FechaReserva);
}

uint16_t CSerieXBase::JugarDesempateSiToca(int i, const CNXDate& fecha, bool preparar, bool& jugado, uint16_t& perdedor)
{
    return JugarDesempateDe(m_aDesempates[i], fecha, preparar, jugado, perdedor);
}

void CSerieXBase::EscribirDesempate(CNXOutputStream& f, int i) const
{
    m_aDesempates[i].Escribir(f);
}

void CSerieXBase::LeerDesempate(CNXInputStream& f, int i)
{
    m_aDesempates[i].Leer(f);
}

bool CSerieXBase::DesempateEnFecha(const CNXDate& fecha, uint32_t equipo, CPartido** ppPartido) const
{
    for (int i = 0; i < m_nNumDesempates; ++i) {
        const CDesempate& d = m_aDesempates[i];
        if (d.m_pPartido && d.m_Fecha == fecha && (equipo == 0 || JuegaPartidoLiga(*d.m_pPartido, equipo))) {
            if (ppPartido)
                *ppPartido = d.m_pPartido;
            return true;
        }
    }
    return false;
}

// ---- Season change helpers ----

bool CSerieXBase::CalendarioRepartible(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores) const
{
    for (int i = 0; i < nuevo.GetNum(); ++i)
        for (int j = 0; j < i; ++j)
            if (nuevo[j] == nuevo[i])
                return false;
    return CLigaDobleVuelta::CalendarioRepartible(nuevo, nombresAnteriores);
}

void CSerieXBase::FechasDeTemporada(const CLista<CNXDate>& fechasBase)
{
    CLigaDobleVuelta::FechasDeTemporada(fechasBase.GetDatos(), fechasBase.GetNum());
}

void CSerieXBase::FechasFijas(CLista<CNXDate>& fechas, const CCalendarioFijo& c)
{
    const int porJornada = c.m_nIda / c.m_nJornadasVuelta;
    fechas.RemoveAll();
    for (int k = 0; k < c.m_nIda; ++k)
        fechas.Anadir(c.m_pIda[k].m_Fecha);
    for (int k = 0; k < c.m_nIda; ++k)
        fechas.Anadir(c.m_pVuelta[k / porJornada]);
}

void CSerieXBase::PonerCalendarioFijo(const CCalendarioFijo& c)
{
    if (!CalendarioCreado() || m_aPartidos.GetNum() != 2 * c.m_nIda)
        return;
    const int porJornada = c.m_nIda / c.m_nJornadasVuelta;
    for (int k = 0; k < c.m_nIda; ++k) {
        const CPartidoFijoIt& e = c.m_pIda[k];
        CPartido& ida = m_aPartidos[k];
        ida.m_nLocal = e.m_nLocal;
        ida.m_nVisitante = e.m_nVisitante;
        ida.m_nEstadio = Entorno::EstadioDeEquipo(e.m_nLocal);
        m_aFechas[k] = e.m_Fecha;
        // The second half replays the first with home and away exchanged.
        CPartido& vuelta = m_aPartidos[c.m_nIda + k];
        vuelta.m_nLocal = e.m_nVisitante;
        vuelta.m_nVisitante = e.m_nLocal;
        vuelta.m_nEstadio = Entorno::EstadioDeEquipo(e.m_nVisitante);
        m_aFechas[c.m_nIda + k] = c.m_pVuelta[k / porJornada];
    }
}

void CSerieXBase::FechasFijasDeTemporada(const CCalendarioFijo& c)
{
    if (m_aFechas.GetNum() != 2 * c.m_nIda)
        return;
    CLista<CNXDate> fechas;
    FechasFijas(fechas, c);
    FechasDeTemporada(fechas);
}

// ---- Dates and captions ----

char* CSerieXBase::DescribirFecha(int32_t n, const CNXDate& fecha, char* buffer, int tam)
{
    // A decider's date names the decider unless a league match falls on it as well.
    if (!EsFechaDeLiga(fecha) && DesempateEnFecha(fecha, 0, nullptr))
        return MiembrosComunes::CopiarTexto(tx_comp::TX_DESEMPATE, buffer, tam);
    return CLigaDobleVuelta::DescribirFecha(n, fecha, buffer, tam);
}

bool CSerieXBase::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (IndicePartidoEnFecha(fecha, equipo) >= 0)
        return CLigaDobleVuelta::BuscarPartido(pPartido, fecha, equipo, texto, tam);
    CPartido* p = nullptr;
    if (!DesempateEnFecha(fecha, equipo, &p))
        return false;
    const bool escrito = DescribirFecha(0, fecha, texto, tam) != nullptr;
    pPartido = escrito ? p : nullptr;
    return escrito;
}

bool CSerieXBase::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    return CLigaDobleVuelta::TienePartido(fecha, equipo) || DesempateEnFecha(fecha, equipo, nullptr);
}

bool CSerieXBase::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    if (CalendarioTieneAlguno(fecha, equipos))
        return true;
    for (int i = 0; i < m_nNumDesempates; ++i) {
        const CDesempate& d = m_aDesempates[i];
        if (d.m_pPartido && d.m_Fecha == fecha &&
            (equipos.Contiene(d.m_pPartido->m_nLocal) || equipos.Contiene(d.m_pPartido->m_nVisitante)))
            return true;
    }
    return false;
}

int CSerieXBase::GetNumFechas()
{
    // A division that keeps deciders lists their reserve date last.
    return m_nNumJornadas * m_nPorJornada + (m_nNumDesempates > 0 ? 1 : 0);
}

const CNXDate* CSerieXBase::GetFecha(int indice)
{
    const int base = m_nNumJornadas * m_nPorJornada;
    if (m_nNumDesempates > 0 && indice == base)
        return &m_FechaReserva;
    return CLigaDobleVuelta::GetFecha(indice);
}

CNXDate& CSerieXBase::GetPrimeraFecha(CNXDate& fecha)
{
    return CDesempate::AmpliarFechas(m_aDesempates, m_nNumDesempates, CLigaDobleVuelta::GetPrimeraFecha(fecha), false);
}

CNXDate& CSerieXBase::GetUltimaFecha(CNXDate& fecha)
{
    return CDesempate::AmpliarFechas(m_aDesempates, m_nNumDesempates, CLigaDobleVuelta::GetUltimaFecha(fecha), true);
}

bool CSerieXBase::TerminadaEn(const CNXDate& fecha)
{
    return TemporadaTerminada() && CCompeticion::TerminadaEn(fecha);
}

// ---- Update file ----

bool CSerieXBase::LeerActualizacion()
{
    std::unique_ptr<CSerieXBase> prueba(CrearVacia());
    return LeerActualizacionLiga(Etiqueta(), Prefijo(), prueba.get());
}

bool CSerieXBase::EscribirActualizacion()
{
    return EscribirActualizacionLiga(Prefijo());
}

// ---- Pictures and colours ----

const char* CSerieXBase::TextoPosicion(int posicion, int maximo)
{
    static const char* const* const kPosicionesIt[] = {
        &tx_comp::TX_OBJPOS0,  &tx_comp::TX_OBJPOS1,  &tx_comp::TX_OBJPOS2,  &tx_comp::TX_OBJPOS3,
        &tx_comp::TX_OBJPOS4,  &tx_comp::TX_OBJPOS5,  &tx_comp::TX_OBJPOS6,  &tx_comp::TX_OBJPOS7,
        &tx_comp::TX_OBJPOS8,  &tx_comp::TX_OBJPOS9,  &tx_comp::TX_OBJPOS10, &tx_comp::TX_OBJPOS11,
        &tx_comp::TX_OBJPOS12, &tx_comp::TX_OBJPOS13, &tx_comp::TX_OBJPOS14, &tx_comp::TX_OBJPOS15,
        &tx_comp::TX_OBJPOS16, &tx_comp::TX_OBJPOS17, &tx_comp::TX_OBJPOS18, &tx_comp::TX_OBJPOS19,
    };
    constexpr int kUltimaIt = static_cast<int>(sizeof kPosicionesIt / sizeof kPosicionesIt[0]) - 1;
    if (maximo > kUltimaIt)
        maximo = kUltimaIt;
    const int i = posicion < 0 ? 0 : (posicion > maximo ? maximo : posicion);
    return *kPosicionesIt[i];
}
