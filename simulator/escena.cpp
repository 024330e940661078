// The scene set-up of a watched match: starting values, the stadium folder, the benches, the
// figures, and the loading captions in the seven languages.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/simulador.h"
#include "simulator/zonacampo.h"
#include "simulator/presentation/aparienciahumana.h"
#include "simulator/presentation/figuras.h"

int CSimulador::s_nLuzEscena = -1;

namespace {

constexpr int kTicksMitadEscena[4] = {3600, 7200, 10800, 18000};

// Captions by language (0 Spanish, 1 English, 2 Italian, 3 Catalan, 4 Argentine Spanish,
// 5 French, 6 German) and step.
const char* const kPasosCarga[7][16] = {
    {"Cargando animaciones...", "Cargando cabezas...", "Cargando estadio...", "Cargando jugadas predefinidas...",
     "Cargando jugadores...", "Cargando sonido...", "Cargando césped...", "Cargando suelo y barro...",
     "Cargando porterías...", "Cargando cursores...", "Cargando vallas...", "Cargando clima...",
     "Cargando flecha...", "Esperando jugadores...", "Jugador %s conectado", "Carga completa"},
    {"Loading animations...", "Loading heads...", "Loading stadium...", "Loading predefined tactics...",
     "Loading players...", "Loading sounds...", "Loading pitch...", "Loading pitch effects...",
     "Loading goals...", "Loading player markers...", "Loading advertising hoardings...", "Loading weather...",
     "Loading arrow...", "Waiting for players...", "Player %s connected", "Load completed"},
    {"Caricando animazioni...", "Caricando teste...", "Caricando stadio...", "Caricando azione predefinite...",
     "Caricando giocatori...", "Caricando suono...", "Caricando erba...", "Caricando terreno e fango...",
     "Caricando porte...", "Caricando cursori...", "Caricando striscioni...", "Caricando clima...",
     "Caricando freccia...", "In attesa dei giocatori...", "Giocatore %s connesso", "Caricamento completato"},
    {"Carregant animacions...", "Carregant caps...", "Carregant estadi...", "Carregant jugades predefinides...",
     "Carregant jugadors...", "Carregant so...", "Carregant gespa...", "Carregant terra i fang...",
     "Carregant porteries...", "Carregant cursors...", "Carregant tanques...", "Carregant clima...",
     "Carregant fletxa...", "Esperant jugadors...", "Jugador %s connectat", "Càrrega completa"},
    {"Cargando animaciones...", "Cargando cabezas...", "Cargando cancha...", "Cargando jugadas predefinidas...",
     "Cargando jugadores...", "Cargando sonido...", "Cargando césped...", "Cargando suelo y barro...",
     "Cargando arcos...", "Cargando cursores...", "Cargando carteles...", "Cargando clima...",
     "Cargando flecha...", "Esperando jugadores...", "Jugador %s conectado", "Carga completa"},
    {"Chargement des animations...", "Chargement des têtes...", "Chargement du stade...",
     "Chargement des actions prédéfinies...", "Chargement des joueurs...", "Chargement du son...",
     "Chargement de la pelouse...", "Chargement du sol et de la boue...", "Chargement des buts...",
     "Chargement des curseurs...", "Chargement des panneaux...", "Chargement de la météo...",
     "Chargement de la flèche...", "En attente des joueurs...", "Joueur %s connecté", "Chargement terminé"},
    {"Animationen laden...", "Figuren laden...", "Stadion laden...", "Vordefinierte Taktiken laden...",
     "Spieler laden...", "Sounds laden...", "Spielfeld laden...", "Spielfeld-Effekte laden...",
     "Torpfosten laden...", "Spieler-Markierungen laden...", "Werbeflächen laden...", "Wetter laden...",
     "Pfeile laden...", "Warten auf Mitspieler...", "Spieler %s hat sich angemeldet.", "Ladevorgang beendet"},
};

float AnguloEscena(float a)
{
    while (a > static_cast<float>(M_PI))
        a -= 2.0f * static_cast<float>(M_PI);
    while (a <= -static_cast<float>(M_PI))
        a += 2.0f * static_cast<float>(M_PI);
    return a;
}

}  // namespace

const char* CSimulador::TextoPasoCarga(int idioma, int paso)
{
    if (paso < 0 || paso > 15)
        return "";
    if (idioma < 0 || idioma > 6)
        idioma = 0;
    return kPasosCarga[idioma][paso];
}

void CSimulador::MostrarPasoCarga(int paso, const char* texto)
{
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (modo == COpcionesPartido::kModoResumen || modo == COpcionesPartido::kModoRapido)
        return;
    m_nPasoCarga = paso;
    if (paso >= 0 && paso < 32)
        m_nPasosMostrados |= 1u << paso;
    const char* formato = TextoPasoCarga(m_nIdioma, paso);
    if (paso == 14)
        std::snprintf(m_szPasoCarga, sizeof m_szPasoCarga, formato, texto ? texto : "");
    else
        std::snprintf(m_szPasoCarga, sizeof m_szPasoCarga, "%s", formato);
    m_nProgresoCarga = static_cast<uint8_t>(m_nProgresoCarga + 8 > 100 ? 100 : m_nProgresoCarga + 8);
    if (IsCreated())
        Invalidate(true);
    else if (m_bModo3D)
        MostrarCargaEnPantalla();
}

bool CSimulador::SoloTanda() const
{
    return m_pControl && m_pControl->m_bProrrogaJugada && !m_pControl->m_bPenaltisJugados;
}

CSimulador::EParteSim CSimulador::ParteSiguiente() const
{
    // A match back for its kicks alone: before its first tick (its scene, which sets the period,
    // may still be loading) it is the kicks that are coming.
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (m_nTickPartido == 0 && SoloTanda() && modo != COpcionesPartido::kModoRepeticion)
        return EParteSim::kTanda;
    int periodo = m_nPeriodo;
    // Stopped at a period's whistle: play goes on with the next period, or from the 90 minutes
    // straight to the kicks when the match has no extra time.
    if (m_nEstado == kFinPeriodo && periodo < 4 && !m_bPartidoTerminado)
        periodo = periodo == 1 && !(m_pControl && m_pControl->m_bProrroga) ? 4 : periodo + 1;
    if (periodo >= 4)
        return EParteSim::kTanda;
    return periodo >= 2 ? EParteSim::kProrroga : EParteSim::kNoventa;
}

const char* CSimulador::CarpetaEstadio(char* carpeta)
{
    const int ajuste = m_pControl ? m_pControl->m_Opciones.m_nDetalleEstadio : 0;
    if (ajuste != 0) {
        std::snprintf(carpeta, 256, "%s", "simuldat\\estadios\\bspSoftware\\");
        m_Escena.bEstadioPropio = 0;
        return carpeta;
    }
    const unsigned estadio = m_pControl ? m_pControl->m_Datos.m_nEstadio : 0;
    std::snprintf(carpeta, 256, "simuldat\\estadios\\%04u\\", estadio);
    CArchivosSim& f = m_pArchivos ? *m_pArchivos : ArchivosMotor();
    char ruta[300];
    std::snprintf(ruta, sizeof ruta, "%sestadio.bsp", carpeta);
    if (!f.Existe(ruta)) {
        std::snprintf(carpeta, 256, "%s", "simuldat\\estadios\\generico\\");
        m_Escena.bEstadioPropio = 0;
    } else {
        m_Escena.bEstadioPropio = 1;
    }
    return carpeta;
}

void CSimulador::ColocarBanquillos()
{
    if (m_pControl && m_pControl->m_Opciones.m_nDetalleEstadio == 2) {
        m_avBanquillos[0] = m_avBanquillos[1] = C3DPoint(0.0f, m_fMitadAncho, 0.0f);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        C3DPoint p;
        m_Estadio.PtRef(1, i + 1, p);
        p.z = 0.0f;
        m_avBanquillos[i] = p;
    }
}

bool CSimulador::PrepararPartido()
{
    // 1. Pitch.
    m_bOpcionesAplicadas = 0;
    if (m_pControl) {
        const int largo = m_pControl->m_Datos.m_nLargo > 0 ? m_pControl->m_Datos.m_nLargo : 105;
        const int ancho = m_pControl->m_Datos.m_nAncho > 0 ? m_pControl->m_Datos.m_nAncho : 70;
        m_fMitadLargo = static_cast<float>(largo) * 0.5f;
        m_fMitadAncho = static_cast<float>(ancho) * 0.5f;
    }
    m_vMarcoCamaras[0] = 25.0f;
    m_vMarcoCamaras[1] = m_fMitadLargo + 35.0f;
    m_vMarcoCamaras[2] = m_fMitadAncho + 35.0f;
    // The tunnel point of the plain pitch, until a stadium gives its own.
    m_vPuntoSalida = C3DPoint(0.0f, m_fMitadAncho, 0.0f);
    // 2, 3. Period length and the first period.
    const int duracion = m_pControl ? m_pControl->m_Opciones.m_nDuracion : 1;
    m_nTicksMitad = kTicksMitadEscena[duracion >= 0 && duracion < 4 ? duracion : 1];
    m_nPeriodo = 0;
    m_nTicksPeriodo = 0;
    m_nTicksPrevios = 0;
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (SoloTanda() && modo != COpcionesPartido::kModoRepeticion)
        m_nPeriodo = 4;
    // 4, 5. Shoot-out, taker choice, bookings; the kick-off sequence.
    m_nTandaTiros = 0;
    m_nTandaRanura = 0;
    std::memset(m_abTanda, 0, sizeof m_abTanda);
    m_bEsperaEleccion = 0;
    m_nAmonestaciones = 0;
    m_nExpulsiones = m_nRojasDirectas = 0;
    m_bAvisoActivo = 1;
    m_nEstado = kSecInicio;
    // 6. Kick-off side.
    m_nLadoPrimerSaque = m_nLadoSaque = Random() % 2;
    // The pitch zones follow this match's pitch.
    CZonaCampo::Inicializar(m_fMitadLargo, m_fMitadAncho);
    // 7. The players and their figures.
    for (int i = 0; i < 2; ++i) {
        CEquipoSim& e = m_aEquipos[i];
        if (m_pControl) {
            e.m_pBloque = &m_pControl->m_aEquipos[i];
            e.m_bHumano = m_pControl->m_aEquipos[i].m_bHumano;
        }
        e.SeleccionarTactica(0);
        e.CrearJugadores();
        for (int k = 0; k < CEquipoSim::kMaxJugadores; ++k)
            PrepararFigura(m_aFiguras[i][k], i, k);
    }
    // The supporters in the stands wear their clubs' shirts.
    m_Estadio.m_Publico.PonerColores(m_Figuras.ColorKit(0, CPublicoSim::kColorLocalSinDato),
                                     m_Figuras.ColorKit(1, CPublicoSim::kColorVisitanteSinDato));
    // 8. The rest of the counters, the camera.
    // A match that comes back for its shoot-out alone keeps the score its record has.
    const bool tanda = m_nPeriodo == 4;
    m_aEquipos[0].m_nGoles = tanda ? m_pControl->GolesLocal() : 0;
    m_aEquipos[1].m_nGoles = tanda ? m_pControl->GolesVisitante() : 0;
    m_nCuentaInicio = 0;
    m_nCodigoFin = 0;
    m_bJuegoEnVivo = 1;
    m_Camara.Preparar();
    return true;
}

void CSimulador::PrepararFigura(CFiguraSim& f, int lado, int puesto)
{
    f.m_nAspecto = lado <= 1 ? Random() % 11 + 11 * lado : -1;
    const int giro = Random() % 360;
    f.m_fRumbo = AnguloEscena(static_cast<float>(giro) * static_cast<float>(M_PI) / 180.0f);
    // The officials' kit is chosen once a match, by the first official's draw.
    if (lado > 1 && m_Figuras.m_nKitOficial == 0)
        m_Figuras.m_nKitOficial = giro % 4 + 1;
    VestirFigura(f, lado, puesto, giro);
    // The face's draws from a generator of the figure's own, by the match seed and its place.
    f.m_Humano.SembrarCaras(m_nSemillaPartido * 2654435761u ^ (static_cast<uint32_t>(lado * 32 + puesto + 1) * 40503u));
}

void CSimulador::VestirFigura(CFiguraSim& f, int lado, int puesto, int giro)
{
    const bool portero = lado <= 1 && FiguraDePortero(lado, puesto);
    f.m_nIdJugador = -1;
    if (!m_pControl || !m_Figuras.Cargadas()) {
        m_Figuras.Preparar(f, nullptr, m_pAnimaciones.get(), portero);
        return;
    }
    CArchivosSim& a = m_pArchivos ? *m_pArchivos : ArchivosMotor();
    const auto existe = [&a](const char* ruta) { return a.Existe(ruta); };
    const int local = static_cast<int>(m_pControl->m_aEquipos[0].m_nId);
    const int visitante = static_cast<int>(m_pControl->m_aEquipos[1].m_nId);
    CGFX3DTexture* kit = nullptr;
    SKitFigura ropa;
    // How far apart two kit pictures read, each read once for the choice.
    std::map<std::string, CGFX3DTexture> leidas;
    const FnDistanciaKit distancia = [&leidas](const char* x, const char* y) {
        CGFX3DTexture* t[2] = {nullptr, nullptr};
        const char* rutas[2] = {x, y};
        for (int i = 0; i < 2; ++i) {
            auto [it, nueva] = leidas.try_emplace(rutas[i]);
            if (nueva)
                it->second.Create(rutas[i]);
            t[i] = it->second.IsEmpty() ? nullptr : &it->second;
        }
        return t[0] && t[1] ? DistanciaColorKits(*t[0], *t[1]) : -1;
    };
    // The sides' kits are chosen once a match: the home side's first kit as its first player is
    // dressed; the other three with the first figure that needs them, together: the away side's
    // against the home shirt, then each goalkeeper's apart from both sides' and the other keeper's.
    SKitFigura* r = m_Figuras.m_aRopa;
    if (!m_Figuras.m_bRopaLocalElegida) {
        m_Figuras.m_bRopaLocalElegida = true;
        r[0] = KitLocal(local, existe);
    }
    if (!m_Figuras.m_bRopaElegida && (lado != 0 || portero)) {
        m_Figuras.m_bRopaElegida = true;
        r[1] = KitVisitante(local, visitante, existe, distancia);
        SKitFigura* p = m_Figuras.m_aRopaPortero;
        p[0] = KitPorteroApartado(local, 0, {r[0].sCamiseta, r[1].sCamiseta}, distancia);
        p[1] = KitPorteroApartado(local, 1, {r[0].sCamiseta, r[1].sCamiseta, p[0].sCamiseta}, distancia);
    }
    if (lado > 1) {
        // The officials' drawn kit, or the next apart from all four.
        if (!m_Figuras.m_bRopaOficialElegida) {
            m_Figuras.m_bRopaOficialElegida = true;
            const SKitFigura* p = m_Figuras.m_aRopaPortero;
            m_Figuras.m_RopaOficial =
                KitOficialApartado(m_Figuras.m_nKitOficial,
                                   {r[0].sCamiseta, r[1].sCamiseta, p[0].sCamiseta, p[1].sCamiseta}, distancia);
        }
        ropa = m_Figuras.m_RopaOficial;
        kit = m_Figuras.Camiseta(ropa.sCamiseta.c_str());
    } else if (portero) {
        ropa = m_Figuras.m_aRopaPortero[lado];
        kit = m_Figuras.Camiseta(ropa.sCamiseta.c_str());
    } else {
        ropa = m_Figuras.m_aRopa[lado];
        // A missing shirt is read as nothing, once.
        kit = m_Figuras.Kit(lado, a.Existe(ropa.sCamiseta.c_str()) ? ropa.sCamiseta.c_str() : "");
    }
    m_Figuras.Preparar(f, kit, m_pAnimaciones.get(), portero);
    // Build, skin and back: a player's from his line-up entry, an official's his own.
    SAspectoFigura aspecto;
    const CJugadorControl* e = lado <= 1 && puesto >= 0 && puesto < CEquipoSim::kMaxJugadores
                                   ? &m_pControl->m_aEquipos[lado].m_aJugadores[puesto]
                                   : nullptr;
    if (e && !e->Presente())
        e = nullptr;
    aspecto.escalas = lado > 1 ? EscalasOficial() : e ? EscalasFigura(e->m_nAltura, e->m_nPeso) : EscalasFigura(175, 85);
    aspecto.piel = m_Figuras.Textura(RutaPielFigura(e ? e->m_nPiel : 1, portero).c_str());
    aspecto.dorsal = a.Existe(ropa.sDorsal.c_str()) ? ropa.sDorsal.c_str() : nullptr;
    if (e) {
        aspecto.nombre = e->m_pszNombre;
        aspecto.numero = e->m_nDorsal;
        f.m_nIdJugador = static_cast<int>(e->m_nId);
    }
    // His photograph when the game has one, else the face composed from his looks (an
    // official's from his heading draw).
    std::string foto;
    int mallaFoto = 0;
    if (e && BuscarCaraFoto(static_cast<int>(e->m_nId), "simuldat\\texturas\\caras\\", "dbdat\\editor\\", foto,
                            mallaFoto)) {
        aspecto.foto = foto.c_str();
        aspecto.mallaBaseFoto = mallaFoto;
    }
    const SCaraGenerica cara = lado > 1 ? CaraGenericaOficial(giro % 100, m_Figuras.m_nCaras)
                               : e      ? CaraGenerica(e->m_nPiel, e->m_nColorPelo, e->m_nTipoPelo, e->m_nTipoBarba,
                                                       m_Figuras.m_nCaras)
                                        : SCaraGenerica();
    if (lado > 1 || e) {
        aspecto.cara = &cara;
        ++m_Figuras.m_nCaras;
    }
    CFigurasSim::Vestir(f, aspecto);
}

void CSimulador::VestirSustitutos()
{
    if (!m_pControl)
        return;
    // A figure whose line-up slot has a new player takes that player's look (no draw: the match
    // plays the same drawn or not).
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 11 && k < CEquipoSim::kMaxJugadores; ++k) {
            CFiguraSim& f = m_aFiguras[i][k];
            const CJugadorControl& e = m_pControl->m_aEquipos[i].m_aJugadores[k];
            if (!f.m_Malla.Creada() || !e.Presente() || f.m_nIdJugador == static_cast<int>(e.m_nId))
                continue;
            VestirFigura(f, i, k, 0);
        }
}
