// Incident notices and the reports to the live match object: captions, banner, scorer lines,
// period ends and the match's end, line-up reviews, the substitution request, the shoot-out's
// judging and its decision rule.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "competitions/controlpartido.h"
#include "core/formato.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/menucambios.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/simulador.h"

namespace {

constexpr int kIdiomasAviso = 7;

// Incident captions of codes 1 to 8 (Spanish, English, Italian, Catalan, Argentine Spanish, French, German).
// A foul's caption stands under the name of the man who committed it, so it says what he did
// ("FALTA" is the foul, not the kick that follows). A restart's names the restart: the German goal
// kick is the "ABSTOSS" (a "TORSCHUSS" is a shot at goal).
const char* const kCaptionIncidente[9][kIdiomasAviso] = {
    {"", "", "", "", "", "", ""},
    {"TIEMPO", "TIME", "TEMPO", "TEMPS", "TIEMPO", "TEMPS", "ZEIT"},
    {"FUERA", "THROW IN", "RIMESSA LATERALE", "FORA", "FUERA", "TOUCHE", "EINWURF"},
    {"FUERA", "GOAL KICK", "RINVIO DAL FONDO", "FORA", "FUERA", "SORTIE DE BUT", "ABSTOSS"},
    {"CORNER", "CORNER KICK", "CALCIO D'ANGOLO", "CORNER", "SAQUE DE ESQUINA", "CORNER", "ECKBALL"},
    {"FALTA", "FOUL", "FALLO", "FALTA", "FALTA", "FAUTE", "FOUL"},
    {"GOL", "GOAL", "RETE", "GOL", "GOL", "BUT", "TOR"},
    {"PENALTY", "PENALTY", "RIGORE", "PENALTI", "PENAL", "PENALTY", "ELFMETER"},
    {"FUERA DE JUEGO", "OFF-SIDE", "FUORI GIOCO", "FORA DE JOC", "FUERA DE JUEGO", "HORS-JEU", "ABSEITS"},
};

const char* const kCaptionPeriodo[5][kIdiomasAviso] = {
    {"TIEMPO", "HALF TIME", "FINE PRIMO TEMPO", "MITJA PART", "TIEMPO", "MI-TEMPS", "HALBZEIT"},
    {"TIEMPO", "FULL TIME", "FINE DELLA PARTITA", "FINAL", "TIEMPO", "FIN DU MATCH", "SPIELENDE"},
    {"TIEMPO", "HALF TIME", "FINE 1º TEMPO SUPPL", "MITJA PART", "TIEMPO", "MI-TEMPS PROLONG.", "HALBZEIT/VERLÄNGERUNG"},
    {"TIEMPO", "FULL TIME", "FINE 2º TEMPO SUPPL", "FINAL", "TIEMPO", "FIN PROLONGATION", "ENDE/VERLÄNGERUNG"},
    {"", "", "", "", "", "", ""},
};

// Booking, sending-off, second booking.
const char* const kCaptionTarjeta[3][kIdiomasAviso] = {
    {"AMARILLA", "YELLOW CARD", "CARTELLINO GIALLO", "GROGA", "AMARILLA", "CARTON JAUNE", "GELBE KARTE"},
    {"ROJA", "RED CARD", "CARTELLINO ROSSO", "VERMELLA", "ROJA", "CARTON ROUGE", "ROTE KARTE"},
    {"2ª AMARILLA", "2nd YELLOW", "2º CARTELLINO GIALLO", "2a GROGA", "2ª AMARILLA", "2e JAUNE", "2. GELBE"},
};

const char* const kSufijoPropia[kIdiomasAviso] = {" (pp)", " (og)", " (pp)", " (pp)", " (pp)", " (csc)", " (Et)"};

// Texture areas of the banner by notice style (style 5: no banner).
constexpr float kAreaEstilo[5][4] = {
    {0.546875f, 0.64453125f, 0.53125f, 0.625f},
    {0.65625f, 0.75390625f, 0.63671875f, 0.73046875f},
    {0.765625f, 0.86328125f, 0.63671875f, 0.73046875f},
    {0.875f, 0.97265625f, 0.53125f, 0.625f},
    {0.875f, 0.97265625f, 0.63671875f, 0.73046875f},
};

// Match minutes before each period.
constexpr int kBaseMinutoAviso[5] = {0, 45, 90, 105, 0};

// Reported kinds.
enum : int {
    kSucSaque = 0, kSucFalta = 1, kSucAmarilla = 3, kSucRoja = 4, kSucSegunda = 5, kSucLesion = 6, kSucGol = 7,
    kSucGolPropia = 8, kSucPenalti = 9, kSucFueraJuego = 11, kSucCorner = 12, kSucFinMitad1 = 28,
    kSucFinMitad2 = 29, kSucFinProrroga1 = 30, kSucTanda = 31, kSucFinPartido = 32,
};

}  // namespace

const char* RotuloAviso(ERotuloAviso tipo, int fila, int idioma)
{
    if (idioma < 0 || idioma >= kIdiomasAviso || fila < 0)
        return "";
    switch (tipo) {
    case ERotuloAviso::kIncidente: return fila < 9 ? kCaptionIncidente[fila][idioma] : "";
    case ERotuloAviso::kPeriodo: return fila < 5 ? kCaptionPeriodo[fila][idioma] : "";
    case ERotuloAviso::kTarjeta: return fila < 3 ? kCaptionTarjeta[fila][idioma] : "";
    }
    return "";
}

int CSimulador::MinutoPeriodo() const
{
    const int p = m_nPeriodo >= 0 && m_nPeriodo < 4 ? m_nPeriodo : 0;
    return (m_nTicksPeriodo * 180 / std::max(1, m_nTicksMitad) + 4 * kBaseMinutoAviso[p]) / 4;
}

int CSimulador::MinutoReloj() const
{
    if (m_nPeriodo == 4 || m_nPeriodo < 0)
        return m_pControl && m_pControl->m_bProrrogaJugada ? 120 : 90;
    const int p = m_nPeriodo < 4 ? m_nPeriodo : 0;
    const int largo = p >= 2 ? 15 : 45;
    return kBaseMinutoAviso[p] + std::min(largo, m_nTicksPeriodo * 45 / std::max(1, m_nTicksMitad));
}

int CSimulador::MinutoGolAviso() const
{
    if (m_pControl && m_pGoleador) {
        const uint16_t id = static_cast<uint16_t>(m_pGoleador->m_Entrada.m_nId);
        const CEventosControl& ev = m_pControl->m_aEventos;
        for (int i = ev.GetNum() - 1; i >= 0; --i)
            if (ev[i].m_nTipo >= CEventoControl::kPrimeraParte && ev[i].m_nTipo <= CEventoControl::kProrroga2 &&
                ev[i].m_nGoleador == id)
                return ev[i].m_nMinuto;
    }
    return MinutoPeriodo();
}

void CSimulador::IncidenteBalonFuera(int valor)
{
    // The side that put a loose ball out, for the commentary: 3 over a touchline, 4 behind a goal line.
    const CJugadorSim* j = m_Balon.m_pUltimoToque;
    if (!m_Balon.m_pPoseedor && j)
        PonerIncidente(j->m_nEquipo + 1, valor);
}

int CSimulador::MostrarMenu(int c)
{
    const int idioma = m_nIdioma >= 0 && m_nIdioma < kIdiomasAviso ? m_nIdioma : 0;
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (c >= 0 && c < 16)
        ++m_anAvisos[c];
    m_pJugadorAviso = m_Balon.m_pUltimoToque;
    std::snprintf(m_szAviso, sizeof m_szAviso, "%s", c >= 1 && c <= 8 ? kCaptionIncidente[c][idioma] : "");
    int estilo = 5;
    switch (c) {
    case 1: estilo = 5; break;
    case 5:
    case 7: estilo = 0; break;
    case 6: estilo = 3; break;
    case 2:
    case 3:
    case 4:
    case 8: estilo = 4; break;
    default: break;
    }
    const int minuto = MinutoPeriodo();
    if (c == kIncGol && m_pGoleador) {
        // The scorer's line: his name and the minute as the game's language writes one ("48'").
        char minutoGol[kTamTexto];
        FormatoMinuto(minutoGol, static_cast<uint32_t>(std::max(0, MinutoGolAviso())));
        char linea[64];
        std::snprintf(linea, sizeof linea, "%s %s", m_pGoleador->m_Entrada.m_szNombre, minutoGol);
        if (modo != COpcionesPartido::kModoRapido && m_nPeriodo != 4) {
            CMarcadorPartido& marcador = ObtenerMarcador();
            const bool propia = m_pGoleador->m_nEquipo == m_nLadoSaque;
            char conSufijo[80];
            std::snprintf(conSufijo, sizeof conSufijo, "%s%s", linea, kSufijoPropia[idioma]);
            if (m_pGoleador->m_nEquipo == 0)
                propia ? marcador.AniadirGoleadorVisitante(conSufijo) : marcador.AniadirGoleadorLocal(linea);
            else
                propia ? marcador.AniadirGoleadorLocal(conSufijo) : marcador.AniadirGoleadorVisitante(linea);
        }
    }
    m_bAvisoActivo = 0;
    // A man a tackle knocked down hurt, still down as play stops (for the foul, for him, or for
    // anything else), leaves injured; a substitution is asked so that the run stops at this
    // stoppage and his club replaces him. (One play stopped for his injury alone has left already.)
    if (CJugadorSim* h = m_pJugadorIncidencia; h && !h->m_bFueraPartido && h->HeridoEnElSuelo()) {
        RetirarLesionado(*h);
        m_bCambioPedido = 1;
    }
    if (m_pJugadorIncidencia)
        InformarSuceso(kSucLesion, m_pJugadorIncidencia, 2);

    auto finPartido = [&]() {
        c = kIncFin;
        PrepararDecisiones();
        InformarSuceso(kSucFinPartido, nullptr, 2);
        m_bPartidoTerminado = 1;
    };
    auto tarjeta = [&](CJugadorSim* j, bool caption) {
        if (!TarjetaEnParada())
            return false;
        if (m_bExpulsion) {
            const int k = m_bAmonestacion ? 2 : 1;
            if (caption)
                std::snprintf(m_szAviso, sizeof m_szAviso, "%s", kCaptionTarjeta[k][idioma]);
            estilo = 2;
            InformarSuceso(m_bAmonestacion ? kSucSegunda : kSucRoja, j, 2);
            return true;
        }
        if (m_bAmonestacion) {
            if (caption)
                std::snprintf(m_szAviso, sizeof m_szAviso, "%s", kCaptionTarjeta[0][idioma]);
            estilo = 1;
            InformarSuceso(kSucAmarilla, j, 2);
            return true;
        }
        return false;
    };
    const bool prorroga = m_pControl && m_pControl->m_bProrroga;
    const bool hayGanador = m_pControl && m_pControl->Ganador() != 0;

    switch (c) {
    case kIncTiempo:
        std::snprintf(m_szAviso, sizeof m_szAviso, "%s",
                      kCaptionPeriodo[m_nPeriodo >= 0 && m_nPeriodo < 5 ? m_nPeriodo : 4][idioma]);
        if (m_nPeriodo != 4)
            m_bAvisoActivo = 1;
        if (m_nPeriodo == 1)
            m_bCambioPedido = 0;
        if (PeriodoFinal(hayGanador)) {
            finPartido();
        } else if (m_nPeriodo == 0) {
            InformarSuceso(kSucFinMitad1, nullptr, 2);
        } else if (m_nPeriodo == 1) {
            InformarSuceso(kSucFinMitad2, nullptr, 2);
            if (!prorroga)
                InformarSuceso(kSucTanda, nullptr, 2);
        } else if (m_nPeriodo == 2) {
            InformarSuceso(kSucFinProrroga1, nullptr, 2);
        } else {
            InformarSuceso(kSucTanda, nullptr, 2);
        }
        break;
    case kIncBanda:
        if (m_pJugadorIncidencia)
            break;
        IncidenteBalonFuera(3);
        InformarSuceso(kSucSaque, nullptr, 0);
        break;
    case kIncPuerta:
        if (m_nPeriodo == 4) {
            m_szAviso[0] = 0;
            m_bAvisoActivo = 1;
        } else {
            IncidenteBalonFuera(4);
        }
        InformarSuceso(kSucSaque, nullptr, 0);
        break;
    case kIncCorner: {
        CEquipoSim& e = m_aEquipos[m_nLadoSaque & 1];
        m_Sonido.m_nCornerLado = (m_nLadoSaque & 1) + 1;
        m_Sonido.m_nCornerCuenta = e.m_nCorners;
        InformarSuceso(kSucCorner, e.m_nNumJugadores > 0 ? &e.m_aJugadores[0] : nullptr, 0);
        break;
    }
    case kIncFalta:
        m_pJugadorAviso = m_pImplicado;
        if (m_bLesionParada) {
            // Play stopped for a man hurt, no foul: he leaves injured, named for no foul and shown
            // no card (his injury is the match's incident).
            m_pJugadorAviso = nullptr;
            if (m_pImplicado && m_pImplicado != m_pJugadorIncidencia)
                InformarSuceso(kSucLesion, m_pImplicado, 2);
            break;
        }
        if (m_nPeticionFueraJuego) {
            m_nRetrasoFueraJuego = static_cast<uint8_t>(std::min(m_nPeticionFueraJuego, 255));
            m_nPeticionFueraJuego = 0;
        }
        if (m_nRetrasoFueraJuego) {
            std::snprintf(m_szAviso, sizeof m_szAviso, "%s", kCaptionIncidente[8][idioma]);
            InformarSuceso(kSucFueraJuego, m_pImplicado, 0);
        } else if (!tarjeta(m_pImplicado, true)) {
            InformarSuceso(kSucFalta, m_pImplicado, 2);
        }
        break;
    case kIncGol:
        if (m_pGoleador)
            InformarSuceso(m_pGoleador->m_nEquipo == m_nLadoSaque ? kSucGolPropia : kSucGol, m_pGoleador, 2);
        m_bAvisoActivo = 1;
        m_pJugadorAviso = m_pGoleador;
        break;
    case kIncPenalti:
        m_pJugadorAviso = m_pImplicado;
        InformarSuceso(kSucPenalti, m_pImplicado, 2);
        tarjeta(m_pImplicado, false);
        break;
    case kIncFueraJuego:
        m_pJugadorAviso = m_pImplicado;
        std::snprintf(m_szAviso, sizeof m_szAviso, "%s", kCaptionIncidente[8][idioma]);
        InformarSuceso(kSucFueraJuego, m_pImplicado, 0);
        break;
    case kIncFin: finPartido(); break;
    default: break;
    }

    m_nCodigoFin = c;
    if (c != kIncExpulsion)
        m_nUltimoAviso = c;

    // The banner.
    if (m_szAviso[0] && m_pJugadorAviso && estilo != 5 && modo != COpcionesPartido::kModoRapido) {
        char linea1[64];
        std::snprintf(linea1, sizeof linea1, "%d %s", CamisetaJugador(m_pJugadorAviso),
                      m_pJugadorAviso->m_Entrada.m_szNombre);
        m_Banner.PonerAreaTextura(kAreaEstilo[estilo][0], kAreaEstilo[estilo][1], kAreaEstilo[estilo][2],
                                  kAreaEstilo[estilo][3]);
        m_Banner.PonerTextos(linea1, m_szAviso);
        m_Banner.Mostrar(4000);
        m_bBanner = 1;
        MostrarIncidencia(*this, estilo, linea1, m_szAviso);
    }

    // Computer-managed clubs review their line-ups.
    const int pendiente = m_nCodigoFin;
    int revision = 0;
    bool revisados[2] = {false, false};
    if (m_nRolRed == 0 && m_pControl &&
        (pendiente == kIncTiempo || (pendiente >= 2 && pendiente <= 4 && m_pJugadorIncidencia) ||
         (pendiente == kIncTrasGol && m_pGoleador) || pendiente == kIncExpulsion)) {
        for (int lado = 0; lado < 2; ++lado) {
            CEquipoSim& e = m_aEquipos[lado];
            if (e.m_bHumano)
                continue;
            int razon = -1;
            const CJugadorSim* j = nullptr;
            if (pendiente == kIncTiempo)
                razon = 0;
            else if (pendiente == kIncExpulsion && m_pImplicado && m_pImplicado->m_bFueraPartido &&
                     m_pImplicado->m_nEquipo == lado) {
                // Sent off: the club reworks its shape for ten. A man who left injured is replaced
                // by the club's automatic substitutions as the stop below settles the side (a shape
                // reworked for ten first would leave his substitute and the man moved over his place
                // on the same spot).
                const int k = m_pImplicado->m_nIndice;
                const bool lesionado = k >= 0 && k < CEquipoControl::kNumJugadores &&
                                       m_pControl->m_aEquipos[lado].m_aJugadores[k].m_bLesionado;
                if (lesionado)
                    continue;
                razon = 3;
                j = m_pImplicado;
            } else if (m_pJugadorIncidencia && m_pJugadorIncidencia->m_nEquipo == lado) {
                // A victim who has left injured is replaced as the stop below settles the side
                // (his record injured first, then the club's rule for an injured man); a change
                // made here would take him off the line-up before his injury reaches his record.
                const int k = m_pJugadorIncidencia->m_nIndice;
                if (m_pJugadorIncidencia->m_bFueraPartido && k >= 0 && k < CEquipoControl::kNumJugadores &&
                    m_pControl->m_aEquipos[lado].m_aJugadores[k].m_bLesionado)
                    continue;
                razon = 2;
                j = m_pJugadorIncidencia;
            } else if (pendiente == kIncTrasGol && lado == m_nLadoSaque && m_pGoleador)
                razon = 1;
            if (razon < 0)
                continue;
            // The club reads the player by his line-up slot (index 0 the goalkeeper), the index of
            // his entry in the side block.
            m_pControl->CambioTactica(lado, razon, j ? j->m_nIndice : 0, minuto);
            ++revision;
            revisados[lado] = true;
        }
        // A club's change of shape (its saved tactic reworked: a sending-off, the score) reaches
        // the players on the pitch; a changed line-up rebuilds the side below anyway.
        for (int lado = 0; lado < 2; ++lado)
            if (revisados[lado])
                m_aEquipos[lado].RecargarPuntos();
        AplicarCambiosAlineacion();
    }

    // A substitution asked for ends the run at this stoppage. In the match's window a foul whose
    // card is still to be shown plays its sequence first, the referee showing the card, and the run
    // stops at its restart (or as a man sent off leaves), as for a request made during the
    // sequence: stopped at the whistle, the match went on from the restart and the booking was
    // never seen.
    const bool enVentana = modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoVer3D;
    const bool tarjetaPorVer = pendiente == kIncFalta && TarjetaEnParada() && enVentana && m_nRolRed == 0 &&
                               !m_bSinSecuencias;
    const bool paraCambio = m_bCambioPedido && !tarjetaPorVer &&
                            ((pendiente >= 1 && pendiente <= 6) || pendiente == 8 || pendiente == kIncExpulsion);
    if (paraCambio || (pendiente == kIncExpulsion && m_pImplicado && m_pImplicado->m_bFueraPartido))
        PararParaCambio();
    return m_nCodigoFin;
}

void CSimulador::PararParaCambio()
{
    m_nCodigoFin = kCodigoSalir;
    PrepararDecisiones();
    if (m_pControl) {
        VolcarEstadisticas();
        m_pControl->SancionLesion(0);
        m_pControl->SancionLesion(1);
    }
}

bool CSimulador::CambioEnReanudacion() const
{
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (!m_bCambioPedido || m_nRolRed != 0 || m_nPeriodo == 4 || m_nCodigoFin != 0 || m_bEsperaEleccion ||
        (modo != COpcionesPartido::kModo3D && modo != COpcionesPartido::kModoVer3D))
        return false;
    const int u = m_nUltimoAviso;
    // The kick-off after a goal (the celebration's notice); not a period's.
    if (m_nEstado == kSaqueCentro)
        return u == kIncTrasGol;
    const bool reanudacion = m_nEstado == kSaqueBanda || m_nEstado == kSaqueCorner || m_nEstado == kTiroLibre ||
                             (m_nEstado == kSaquePuerta && !m_bSaquePortero);
    return reanudacion && (u == kIncBanda || u == kIncPuerta || u == kIncCorner || u == kIncFalta || u == kIncFueraJuego);
}

bool CSimulador::PeriodoFinal(bool hayGanador) const
{
    const bool prorroga = m_pControl && m_pControl->m_bProrroga;
    const bool ganadorRequerido = m_pControl && m_pControl->m_bPenaltis;
    const bool golDeOro = m_pControl && m_pControl->m_bGolDeOro;
    switch (m_nPeriodo) {
    case 0: return false;
    case 2: return hayGanador && golDeOro;  // a golden goal ends extra time at once
    case 1: return hayGanador || (!prorroga && !ganadorRequerido);
    case 3: return hayGanador || !ganadorRequerido;
    default: return true;
    }
}

void CSimulador::InformarSuceso(int tipo, CJugadorSim* jugador, int pausa)
{
    if (m_bRepeticion || m_nCodigoFin != 0)
        return;
    const int lado = jugador ? jugador->m_nEquipo : 0;
    const uint16_t id = jugador ? static_cast<uint16_t>(jugador->m_Entrada.m_nId) : 0;
    InformarPosesion();
    if (m_pControl) {
        m_pControl->EventoPantalla(tipo, lado, id);
        if (jugador && tipo >= 3 && tipo <= 5)
            EnviarSucesoRed(red::SSucesoRed::kTarjeta, *jugador, m_pControl->m_nMinutoVivo, tipo);
        VolcarEstadisticas();
        m_pControl->Liquidar();
        const int modo = m_pControl->m_Opciones.m_nModo;
        if (modo != COpcionesPartido::kModo3D && modo != COpcionesPartido::kModoVer3D)
            m_nPausaPendiente = std::max(m_nPausaPendiente, pausa);
    }
}

void CSimulador::InformarPosesion()
{
    const int a = m_aEquipos[0].m_nPosesion, b = m_aEquipos[1].m_nPosesion;
    const int porcentaje = a + b ? a * 100 / (a + b) : 50;
    if (!m_pControl)
        return;
    // The match minute as the 3D clock shows it, up to the period's end: the time added to an
    // earlier period does not push it on (the second half starts at 45 however long the first ran).
    const int T = std::max(1, m_nTicksMitad);
    m_pControl->MarcadorPantalla(MinutoReloj(), m_nTicksPeriodo * 45 / T, porcentaje);
}

void CSimulador::VolcarEstadisticas()
{
    // Minutes as the record counts them: added time does not count, so the clock stops at the
    // period's nominal end (45, 90, 105, 120; 90 after a match without extra time).
    int tope = m_nPeriodo == 0 ? 45 : (m_nPeriodo == 1 ? 90 : (m_nPeriodo == 2 ? 105 : 120));
    if (m_nPeriodo >= 3 && !(m_pControl && m_pControl->m_bProrrogaJugada))
        tope = 90;
    const int minuto = std::min(tope, (m_nTicksPrevios + m_nTicksPeriodo) * 45 / std::max(1, m_nTicksMitad));
    for (CEquipoSim& e : m_aEquipos)
        e.DevolverEstadisticas(minuto);
}

void CSimulador::PrepararDecisiones()
{
    m_aEquipos[0].PrepararDecisiones();
    m_aEquipos[1].PrepararDecisiones();
}

bool CSimulador::TandaDecidida() const
{
    // The side to kick next flips after every kick, so after an even number of kicks it is the
    // side that kicked first (a match that is only a shoot-out may start with either).
    const int k = m_nTandaTiros;
    const int primero = k % 2 == 0 ? (m_nLadoSaque & 1) : 1 - (m_nLadoSaque & 1);
    return CControlPartido::TandaDecidida(k, m_aEquipos[primero].m_nGolesTanda, m_aEquipos[1 - primero].m_nGolesTanda);
}

void CSimulador::JuzgarPenaltiTanda()
{
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    const int lado = m_nLadoSaque & 1;
    bool gol;
    if (DetectarGol()) {
        gol = true;
        if (modo != COpcionesPartido::kModoRapido)
            ObtenerMarcador().m_bTanda = 1;
        m_pGoleador = m_pTiradorTanda;
        if (m_pControl && m_pTiradorTanda) {
            const int minuto = m_nTicksPeriodo * 45 / std::max(1, m_nTicksMitad);
            m_pControl->AnadirEvento(CEventoControl::kPenalti, minuto, 0, m_pControl->m_aEquipos[lado].m_nId,
                                     static_cast<uint16_t>(m_pTiradorTanda->m_Entrada.m_nId), 0);
            EnviarSucesoRed(red::SSucesoRed::kGolTanda, *m_pTiradorTanda, minuto);
        }
        ++m_aEquipos[lado].m_nGolesTanda;
    } else {
        const C3DPoint& p = m_Balon.m_vPos;
        if (p == m_Balon.m_vPuntoSaque)
            return;  // not kicked yet
        const bool fallo = FueraPorBanda() || m_Balon.m_bEnManos || (m_Balon.Parado() && !m_Balon.m_pPoseedor) ||
                           std::fabs(p.x) > m_fMitadLargo;
        if (!fallo)
            return;
        gol = false;
    }
    ++m_nContadorTanda;
    ++m_nTandaTiros;
    m_abTanda[m_nTandaRanura % 10] = gol ? 1 : 0;
    m_nTandaRanura = m_nTandaRanura % 10 + 1;
    EnviarTandaRed();
    m_nLadoSaque = 1 - lado;
    PonerTandaSonido(lado, m_aEquipos[lado].m_nGolesTanda);
    if (TandaDecidida()) {
        if (m_pControl)
            m_pControl->m_bPenaltisJugados = 1;
    } else {
        MostrarMenu(gol ? kIncGol : kIncPuerta);
    }
}

void CSimulador::PedirCambio(int lado)
{
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (m_nPeriodo == 4 || m_bRepeticion || m_nRolRed != 0 ||
        (modo != COpcionesPartido::kModo3D && modo != COpcionesPartido::kModoVer3D))
        return;
    const bool pedido = !m_bCambioPedido;
    MostrarMenuCambio(pedido);
    if (pedido) {
        m_Sonido.m_abCambio[lado == 0 ? 0 : 1] = 1;
        AnunciarCambioSonido(lado == 0 ? 0 : 1);
    }
}

void CSimulador::MostrarMenuCambio(bool pedido)
{
    m_bCambioPedido = pedido ? 1 : 0;
    // The indicator "f" shows the request's letter exactly while it is set; the pause menu is put
    // away while it is.
    if (auto* f = dynamic_cast<CMenuIndicador*>(ListaMenus.ObtenerMenu("f"))) {
        f->PonActivado(false);
        f->PonVisible(pedido);
        // The letter the substitutions menu shows for its request: a table of its own here gave
        // "A" after a replay where the menu had shown "a".
        if (pedido)
            PonerTextoMenu3D(f, LetraCambioMenu());
    }
    if (pedido)
        if (CGFX3DMenu* d = ListaMenus.ObtenerMenu("d")) {
            d->PonActivado(false);
            d->PonVisible(false);
        }
}
