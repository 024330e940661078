// The European super cup: its constants, its match day, the season change that takes the two cups'
// winners and draws the venue, its per-player hooks, saved record and update file.
#include "competitions/europa/supercopaeuropa.h"

#include <new>

#include "competitions/actualizacion.h"
#include "competitions/bombo.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

const CDatosPartidoUnico CSupercopaEuropa::kDatos = {
    5003, "SCEUR", "SCEUR", CDescriptorCompeticion(8, 0xFFFF, 0xFFFF, 0, 0, 0), 25, 8, 2000, 4, 1003,
    true, CSupercopaEuropa::kEstadioInicial, 100, 0, false, true, &tx_comp_eu::SCEUR_NAME,
    &tx_comp_eu::SCEUR_SHORTNAME, &tx_comp::TX_OBJ1, false, false, false, true, false, CSupercopaEuropa::kAvisoPerdedor,
    {"Graficos\\copas\\med\\supercopa_europa med.bmp", "Graficos\\copas\\mini\\supercopa_europa mini.bmp",
     "Graficos\\copas\\big\\supercopa_europa big.bmp", "",
     "Graficos\\copas\\calendario\\mini\\supercopa_europa calendario.bmp",
     "Graficos\\copas\\calendario\\big\\supercopa_europa calendario big.bmp",
     "Graficos\\copas\\resultado_competiciones\\r_supercopa_europa.bmp", "graficos\\campeon\\supercopeur_es_fon.jpg"},
    {0xC0C0C0, 0, 0x505050, 0xFFFFFF, 0xC0C0C0, 0, 0x505050, 0, 0x505050, 0, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050},
};

namespace {
constexpr int kLetrasSupercopaEuropa = 5;
constexpr uint32_t kBitsSupercopaEuropa = 0xA2000;
constexpr int32_t kReglaSupercopaEuropa = 7;
constexpr uint8_t kCondicionFijaSupercopaEuropa = 1;
// The cups whose bans and caution counts a super-cup match also feeds.
constexpr int32_t kCopasSupercopaEuropa[2] = {5002, 5000};
}  // namespace

CSupercopaEuropa::CSupercopaEuropa() : CCopaPartidoUnico(kDatos) {}

bool CSupercopaEuropa::BuscarFinalistas(uint16_t& campeonLiga, uint16_t& equipoCopa)
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (!lista || !lista->Existe(IdComp::kCopaEuropa) || !lista->Existe(IdComp::kCopaUEFA))
        return false;
    CCompeticion* europa = lista->Buscar(IdComp::kCopaEuropa);
    CCompeticion* uefa = lista->Buscar(IdComp::kCopaUEFA);
    if (!europa || !uefa)
        return false;
    campeonLiga = uefa->GetCampeon();
    equipoCopa = europa->GetCampeon();
    return true;
}

uint16_t CSupercopaEuropa::SortearEstadio()
{
    CBombo paises;
    paises.ListaPaisesEuropeos();
    CBombo clubes, ninguno;
    clubes.AnadirEquiposDePaises(paises, ninguno);
    // Only the grounds that qualify can come out; without one the largest ground is taken (a draw
    // among none would never end).
    int validos = 0;
    uint16_t mayor = 0;
    int32_t aforoMayor = -1;
    for (int i = 0; i < clubes.GetNum(); ++i) {
        const uint16_t t = clubes.GetId(i);
        const int32_t aforo = Entorno::AforoUtilEquipo(t);
        validos += aforo >= kAforoMinimo ? 1 : 0;
        if (aforo > aforoMayor) {
            aforoMayor = aforo;
            mayor = t;
        }
    }
    if (validos == 0)
        return mayor ? Entorno::EstadioDeEquipo(mayor) : 0;
    for (;;) {
        const uint16_t t = clubes.GetId(Entorno::Azar(clubes.GetNum()));
        if (Entorno::AforoUtilEquipo(t) >= kAforoMinimo)
            return Entorno::EstadioDeEquipo(t);
    }
}

void CSupercopaEuropa::EmpezarEdicion(uint16_t campeonUEFA, uint16_t campeonCopaEuropa)
{
    LiberarPartido();
    PonerFinalistas(campeonUEFA, campeonCopaEuropa);
    // A world without European grounds leaves the match at the home club's, else where it was.
    const uint16_t sorteado = SortearEstadio();
    const uint16_t casa = Entorno::EstadioDeEquipo(campeonUEFA);
    m_nEstadio = sorteado ? sorteado : (casa ? casa : m_nEstadio);
    CrearPartido();
    m_pPartido->m_nEstadio = m_nEstadio;
    m_bResuelta = false;
}

bool CSupercopaEuropa::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    // Settled: nothing more on that date. The match itself may have been played between the two
    // passes (the match day of a human-managed club).
    if (!m_pPartido || !(fecha == m_Fecha) || m_bResuelta)
        return false;
    CPartido& p = *m_pPartido;
    // A side without a club (a cup without a winner, or a club without a record) loses to one with
    // it; two empty sides leave no winner.
    const bool local = p.m_nLocal && Entorno::ExisteEquipo(p.m_nLocal);
    const bool visitante = p.m_nVisitante && Entorno::ExisteEquipo(p.m_nVisitante);
    if (preparar) {
        p.CalcularTaquilla(100, -1, -1, -1);
        p.m_bProrroga = 1;
        p.m_bPenaltis = 1;
        p.m_bGolDeOro = 1;
        CContextoJuego::m_nCambiosDia |= kBitsSupercopaEuropa;
        p.m_anReglas[0] = kReglaSupercopaEuropa;
        p.m_nNocheForzada = kCondicionFijaSupercopaEuropa;
        if (local && visitante)
            p.Jugar(true, true, 3);
        return true;
    }
    if (local && visitante && !p.m_bJugado)
        p.Jugar(true, false, 3);
    p.m_bJugado = 1;
    m_bResuelta = true;
    uint16_t ganador = 0;
    if (local != visitante)
        ganador = local ? p.m_nLocal : p.m_nVisitante;
    else if (local)
        ganador = p.Ganador() == 1 ? p.m_nLocal : p.m_nVisitante;
    m_nCampeon = ganador;
    m_nSubcampeon = ganador == 0 ? 0 : (ganador == p.m_nLocal ? p.m_nVisitante : p.m_nLocal);
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (m_nSubcampeon && equipos)
        if (CEquipo* perdedor = equipos->GetEquipo(m_nSubcampeon))
            EnviarAvisoEquipo(perdedor, kAvisoPerdedor);
    PantallasComp::MostrarPantallaCompeticion(IdEnJuego(), m_nCampeon);
    return true;
}

uint16_t CSupercopaEuropa::GetEquipo(int indice)
{
    return indice == 0 ? m_nPrimero : (indice == 1 ? m_nSegundo : 0);
}

// ---- Per-player hooks: the two other cups share the bans and the caution counts ----

void CSupercopaEuropa::AlExpulsar(CJugador* j)
{
    if (!j)
        return;
    CCopaPartidoUnico::AlExpulsar(j);
    for (int32_t copa : kCopasSupercopaEuropa)
        j->PonerEstadoCompeticion(MiembrosComunes::kEstadoExpulsado, 1, static_cast<uint32_t>(copa));
}

void CSupercopaEuropa::AlLesionar(CJugador* j)
{
    if (!j)
        return;
    CCopaPartidoUnico::AlLesionar(j);
    for (int32_t copa : kCopasSupercopaEuropa)
        j->PonerEstadoCompeticion(MiembrosComunes::kEstadoLesion, 1, static_cast<uint32_t>(copa));
}

void CSupercopaEuropa::AlAmonestacionesPartido(CJugador* j, int tipo, int32_t)
{
    for (int32_t copa : kCopasSupercopaEuropa)
        MiembrosComunes::AmonestacionEnCiclo(j, tipo, static_cast<uint32_t>(copa), 1, 1);
}

// ---- Saved record and update file ----

template <class Paso>
void CSupercopaEuropa::CamposRegistro(Paso r)
{
    r.Etiqueta(m_Datos.m_szEtiqueta, kLetrasSupercopaEuropa);
    r.Campo(m_nPrimero);
    r.Campo(m_nSegundo);
    r.Campo(m_nEstadio);
    r.Partido(*m_pPartido);
    r.Fecha(m_Fecha);
    r.Campo(m_nCampeon);
    r.Campo(m_nSubcampeon);
    // Read, an edition whose match is played is settled.
    if constexpr (Paso::kLee)
        m_bResuelta = m_pPartido->m_bJugado != 0;
}

bool CSupercopaEuropa::Guardar(CNXOutputStream& f)
{
    if (!m_pPartido)
        return false;
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CSupercopaEuropa::Cargar(CNXInputStream& f)
{
    if (!m_pPartido)
        return false;
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

bool CSupercopaEuropa::LeerActualizacion()
{
    CSupercopaEuropa prueba;
    return LeerActualizacionEtiquetada(
        *this, m_Datos.m_szEtiqueta, m_Datos.m_szPrefijo, m_nNumeroFichero,
        [](CCompeticion& c) {
            auto& copa = static_cast<CSupercopaEuropa&>(c);
            if (!copa.GetPartido())
                copa.CrearPartido();
        },
        &prueba);
}
