// The match state: its one setter, the incident-to-state tables, the skip of a stoppage sequence
// and the check that ends each sequence by the user's key or by itself.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/ventana.h"
#include "simulator/mensajesred.h"
#include "simulator/simulador.h"
#include "texts/tablas.h"

namespace {

constexpr uint32_t kEstadoConSecuencias[11] = {0, 11, 3, 6, 5, 1, 7, 9, 8, 0, 11};
constexpr uint32_t kEstadoSinSecuencias[11] = {0, 11, 12, 15, 13, 14, 11, 16, 14, 0, 11};
constexpr int kTeclaSalto = 0x39;  // the space bar
constexpr uint32_t kTicksFinPeriodo = 600;
constexpr uint32_t kTicksFinProrroga1 = 90;
constexpr uint32_t kTicksExpulsion = 450;

}  // namespace

int CSimulador::Idioma()
{
    switch (textos::principal::g_nIdioma) {
    case textos::kIdiomaIngles: return 1;
    case textos::kIdiomaItaliano: return 2;
    case textos::kIdiomaCatalan: return 3;
    case textos::kIdiomaArgentino: return 4;
    case textos::kIdiomaFrances: return 5;
    case textos::kIdiomaAleman: return 6;
    default: return 0;
    }
}

uint32_t CSimulador::EstadoDeIncidente(int codigo, bool sinSecuencias)
{
    if (codigo < 0 || codigo > 10)
        return kJuego;
    return sinSecuencias ? kEstadoSinSecuencias[codigo] : kEstadoConSecuencias[codigo];
}

const char* CSimulador::NombreEstadoPaseo(uint32_t estado, bool tarjeta)
{
    static const char* const kNombres[17] = {
        "juego",      "falta",       "salida",      "banda",      "fin_periodo", "corner",
        "puerta",     "gol",         "fuera_juego", "penalti",    "",            "saque_centro",
        "saque_banda", "saque_corner", "tiro_libre", "saque_puerta", "lanzamiento_penalti",
    };
    if (tarjeta && (estado == kSecFalta || estado == kSecPenalti))
        return estado == kSecFalta ? "falta_tarjeta" : "penalti_tarjeta";
    return estado < 17 ? kNombres[estado] : "";
}

void CSimulador::AnotarPaseo(const char* suceso) const
{
    const char* ruta = std::getenv("KLB_PASEO_SUCESOS");
    if (!ruta || !*ruta || !suceso || !*suceso || m_bSinVentana || !m_pControl)
        return;
    // The 3D window's modes, and the background run that the highlights screen shows.
    const int modo = m_pControl->m_Opciones.m_nModo;
    if (modo != COpcionesPartido::kModo3D && modo != COpcionesPartido::kModoVer3D &&
        modo != COpcionesPartido::kModoRapido)
        return;
    if (FILE* f = std::fopen(ruta, "a")) {
        std::fprintf(f, "%s\n", suceso);
        std::fclose(f);
    }
}

void CSimulador::PonerEstado(uint32_t estado)
{
    if (estado == m_nEstado)
        return;
    const uint32_t antes = m_nEstado;
    m_nEstado = estado;
    if (estado < std::size(m_anEstadosEntrados))
        ++m_anEstadosEntrados[estado];
    AnotarPaseo(NombreEstadoPaseo(estado, TarjetaEnParada()));
    // A penalty's kick is answered in its own state or in the play it starts.
    if (estado != kJuego)
        m_bPenaltiVivo = 0;
    if (m_nRolRed == 1) {
        uint8_t b[8] = {};
        red::EscribirU32(b, red::kEstadoPartido);
        red::EscribirU32(b + 4, estado);
        // A period's end ends the followers' runs: it goes out of sequence (in its tick's batch),
        // so that a follower that falls behind, keeping only the newest state batch, still gets it.
        if (estado == kFinPeriodo && m_pSesionRed)
            m_pSesionRed->EnviarSinSecuencia(b, sizeof b);
        else
            EnviarRed(b, sizeof b);
    }
    g_nMsTick = 33;
    SonidoCambioEstado(antes);
}

void CSimulador::SonidoCambioEstado(uint32_t antes)
{
    switch (m_nEstado) {
    case kSecInicio: EnviarSonidoEstado(); break;
    case kSecFalta:
    case kSecFueraJuego:
    case kSecPenalti:
    case kSecGol:
    case kSaqueCentro: PitarSilbato(); break;
    case kFinPeriodo: {
        SonidoArbitro90();
        const bool sinGoles = m_aEquipos[0].m_nGoles == 0 && m_aEquipos[1].m_nGoles == 0;
        // 1 half time, 2 the end of the match, 4 an extra-time half (1: its break), 5 the shoot-out.
        const int tipo = m_nPeriodo == 0 ? 1 : (m_nPeriodo == 1 ? 2 : (m_nPeriodo == 4 ? 5 : 4));
        m_Sonido.m_nEvento36 = tipo;
        m_Sonido.m_bEvento36A = 0;
        m_Sonido.m_bEvento36B = tipo == 4 ? (m_nPeriodo == 2 ? 1 : 0) : (sinGoles ? 1 : 0);
        break;
    }
    case kSaquePuerta: m_bSaqueManosSonido = 0; break;
    case kJuego:
        // The kick that restarted play is reported by the refresh, which sees it next.
        m_nSaqueSonido = antes >= kSaqueCentro && antes <= kPenalti ? antes : 0;
        break;
    default: break;
    }
}

void CSimulador::SaltarSecuencia()
{
    const bool expulsado = m_pImplicado && m_pImplicado->m_bFueraPartido;
    switch (m_nEstado) {
    case kSecInicio:
        m_nCuentaInicio = 0;
        PonerEstado(kSaqueCentro);
        break;
    case kSecFalta:
        if (expulsado)
            MostrarMenu(kIncExpulsion);
        m_nCuentaInicio = 0;
        PonerEstado(kTiroLibre);
        break;
    case kSecPenalti:
        if (expulsado)
            MostrarMenu(kIncExpulsion);
        m_nCuentaInicio = 0;
        m_nTicksPenalti = 0;
        PonerEstado(kPenalti);
        break;
    case kSecFueraJuego:
        m_nCuentaInicio = 0;
        PonerEstado(kTiroLibre);
        break;
    case kSecBanda: PonerEstado(kSaqueBanda); break;
    case kFinPeriodo:
        MostrarMenu(kIncTiempo);
        break;
    case kSecCorner: PonerEstado(kSaqueCorner); break;
    case kSecPuerta: PonerEstado(kSaquePuerta); break;
    case kSecGol:
        MostrarMenu(kIncTrasGol);
        PonerEstado(kSaqueCentro);
        break;
    default: return;
    }
    m_bVolverAPantalla = 1;
}

void CSimulador::ComprobarSalto()
{
    const bool abajo = m_pTeclaSalto ? m_pTeclaSalto() : CRORIridow::keyboardMap[kTeclaSalto] != 0;
    if (abajo)
        m_bSaltoVisto = 1;
    const bool pedido = (m_bSaltoVisto && !abajo) || (m_nRolRed == 1 && m_bSaltoRed);
    if (pedido && m_nEstado >= 1 && m_nEstado <= 9) {
        m_bSaltoVisto = m_bSaltoRed = 0;
        m_bReiniciarCamara = 1;
        SaltarSecuencia();
        return;
    }
    switch (m_nEstado) {
    case kSecInicio:
    case kSecBanda:
    case kSecCorner:
    case kSecPuerta:
    case kSecGol:
        if (m_bParadaTerminada)
            SaltarSecuencia();
        break;
    case kFinPeriodo: {
        const uint32_t limite = m_nPeriodo == 2 ? kTicksFinProrroga1 : kTicksFinPeriodo;
        if (m_nTicksParada < limite)
            ++m_nTicksParada;
        else
            SaltarSecuencia();
        break;
    }
    case kSecFalta:
    case kSecFueraJuego:
    case kSecPenalti:
        if (m_bParadaTerminada) {
            SaltarSecuencia();
        } else if (m_bExpulsion) {
            if (m_nTicksParada >= kTicksExpulsion)
                SaltarSecuencia();
            else
                ++m_nTicksParada;
        }
        break;
    default: break;
    }
}
