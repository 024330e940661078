// CSonidoPartido: the sound of a watched match. The simulator feeds it every tick with the state of
// the match and one-shot event records; every sixth tick (200 ms) it plays the ball's bounces and
// kicks, the net, the whistle, the players' shouts, rain and thunder, and runs the crowd layers and
// the commentary, all on the sound library directly.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lienzo/lista.h"
#include "platform/tq4/tq4.h"

class CGFX3DCamera;
class CCapaPublico;
class CComentarista;

// The values of the match the sound is set up with.
struct SDatosSonidoPartido {
    uint32_t nSede = 0;
    uint32_t anEquipos[2] = {};  // team ids of side 0 and side 1
    uint32_t anPaises[2] = {};   // their country codes (22 is Spain)
    float fLargoCampo = 105.0f;
    float fAnchoCampo = 68.0f;
    int32_t nAforo = 0;
    int32_t nEspectadores = 0;
    int32_t anAficion[2] = {};   // supporters of each side, per cent
    uint8_t abHumano[2] = {};    // the side is human-managed
    uint32_t nSentido = 0;       // 0: side 0 attacks +x in periods 1 and 3; 1: -x
    int32_t nTicksSegundo = 30;
    char szClaves[256] = {};     // the competition keyword text
};

// The sound settings in force (the match configuration and the in-match sound menu).
struct AjustesSonidoPartido {
    int32_t nDispositivo = -1;
    int32_t nVolumen = 100;
    int32_t nVolumenEfectos = 100;
    int32_t nVolumenAmbiente = 100;
    int32_t nVolumenComentarios = 100;
    uint8_t bSonido = 1;
    uint8_t bEfectos = 1;
    uint8_t bAmbiente = 1;
    uint8_t bComentarios = 1;
    uint8_t bEAX = 0;
    uint8_t bHardware = 0;
    int32_t nCalidad3D = 0;
};

// A voice shout queued or playing.
struct EntradaVoz {
    int32_t nClave = 0;
    int32_t nTipo = 0;
    uint32_t nCanal = static_cast<uint32_t>(-1);
    float fX = 0, fY = 0, fZ = 0;
    uint8_t bActualizado = 0;
};

class CSonidoPartido {
public:
    // Sound ids of the match in the sound data file.
    enum : int {
        kGolpeEstadio = 88, kTruenoCerca = 89, kSilbatoLargo = 90, kSilbato = 91, kTruenoLejos = 92,
        kRed = 93, kLluvia = 94, kGolpeo = 95, kBote = 96, kBoteFuerte = 97,
    };
    // The country whose voices shout (Spain).
    static constexpr int kPaisVoces = 22;
    // The sound ids of a shout kind 1..22 are base + 0..3 (-1: no such kind).
    static int BaseGrito(int tipo);

    CSonidoPartido();
    ~CSonidoPartido();
    CSonidoPartido(const CSonidoPartido&) = delete;
    CSonidoPartido& operator=(const CSonidoPartido&) = delete;

    void PonerDatos(const SDatosSonidoPartido& datos, const AjustesSonidoPartido& ajustes);
    // Set-up on the library in place; true when done.
    bool Iniciar();
    // Applies new settings.
    void PonerAmbiente(const AjustesSonidoPartido& ajustes);
    bool PuedeMezclaHardware() const;
    bool TieneEAX() const;
    bool PuedeCalidad3D() const;
    // Called every tick after the feed; the work runs every m_nTicksSegundo / 5 ticks (every tick
    // while silenced). False when no library runs.
    bool Actualizar();
    // Queues a voice shout of a player (key) or a team (-1 side 0, -2 side 1), kind 1..22, by
    // the speaker's country: only Spanish voices shout. False when refused.
    bool EncolarSonido(int clave, int tipo, int pais);
    void ActualizarSonido(int clave, float x, float y, float z);
    bool SonidoLibre(int clave) const;
    // No voice queued or sounding: every key's sound is free (as always without a sound device).
    bool SinVoces() const { return m_ColaVoces.GetNum() == 0 && m_VocesSonando.GetNum() == 0; }
    void PrepararSonidos();
    void LiberarSonidos();
    void LimpiarEventos();
    // Gives the library back its device and volume; false when it was not set up.
    bool Terminar();
    // A draw in a..b from the sound's own generator (never the match's: sound on or off leaves
    // the match and the game's later draws as they are).
    int AleatorioSonido(int a, int b);
    void SembrarAleatorio(uint32_t semilla) { m_nSemilla = semilla; }

    // The ball is in the half that side s attacks (by m_nSentido and the period).
    bool BalonEnMitadAtaque(int lado) const;
    int NumCapas() const { return m_nCapas; }
    CCapaPublico* Capa(int i) const;
    CComentarista* Comentarista() const { return m_pComentarista.get(); }
    int Actualizaciones() const { return m_nActualizaciones; }
    const AjustesSonidoPartido& Ajustes() const { return m_Ajustes; }
    const CLista<EntradaVoz>& ColaVoces() const { return m_ColaVoces; }
    const CLista<EntradaVoz>& VocesSonando() const { return m_VocesSonando; }
    uint32_t CanalAmbiente() const { return m_nCanalAmbiente; }

    // ---- match data ----
    uint8_t m_bSonidosPreparados = 0;
    uint32_t m_nSede = 0;
    uint32_t m_nEquipos[2] = {};
    uint32_t m_nPaises[2] = {};
    float m_fLargoCampo = 0, m_fAnchoCampo = 0;
    uint32_t m_nReservado = 0;
    int32_t m_nAforo = 0;
    int32_t m_nEspectadores = 0;
    int32_t m_nAficion[2] = {};
    uint8_t m_bHumano[2] = {};
    uint32_t m_nSentido = 0;
    int32_t m_nTicksSegundo = 30;
    char m_szClaves[256] = {};
    uint8_t m_bPublicoAnterior = 0, m_bEfectosAnterior = 0, m_bComentariosAnterior = 0;
    uint8_t m_bPublico = 0, m_bEfectos = 0, m_bComentarios = 0;

    // ---- fed every tick ----
    int32_t m_nTicks = 0;
    const CGFX3DCamera* m_pCamara = nullptr;
    int32_t m_nGoles[2] = {};
    int32_t m_nCuentaA[2] = {};
    float m_vBalon[3] = {};
    float m_vVelocidadBalon[3] = {};
    uint32_t m_nPoseedor = static_cast<uint32_t>(-1);
    uint8_t m_bPoseedorQuieto = 0, m_bPoseedorJugando = 0;
    uint32_t m_nClaseJugada = 0;
    uint32_t m_nDatoPoseedor = 0;
    int32_t m_nLluvia = 0, m_nLluviaB = 0, m_nTemporal = 0;
    uint32_t m_nPeriodo = 0;
    int32_t m_nMinuto = 0;
    int32_t m_nEquipoPoseedor = 0;
    int32_t m_nEquipoUltimoToque = 0;
    uint8_t m_bUltimoToquePoseedor = 0;
    int32_t m_nCuentaB[2] = {};

    // ---- one-shot events (a side is 1 for side 0, 2 for side 1, 0 none) ----
    uint8_t m_bSilencio = 0;  // the 3D view is suspended (not cleared per update)
    uint8_t m_bGolpeEstadio = 0, m_bRed = 0, m_bSilbato = 0, m_bSonidoArbitro = 0;
    float m_vArbitro[3] = {};
    uint8_t m_bPedirMarcador = 0, m_bSalidaJugadores = 0, m_bFalta = 0;
    int32_t m_nJugadorPresentado = 0;
    int32_t m_nAccionEquipo = 0;
    uint32_t m_nAccionJugador = 0;
    int32_t m_nGolpeo = 0;
    float m_vGolpeo[3] = {};
    int32_t m_nEvento36 = 0;
    uint8_t m_bEvento36A = 0, m_bEvento36B = 0;
    uint8_t m_bFaltaEquipo = 0;
    int32_t m_nFaltaEquipo = 0;
    uint8_t m_bBloque35C = 0, m_bBloque35B = 0, m_nBloque35B = 0;
    int32_t m_nBloque35Equipo = 0;
    uint8_t m_nBloque35Valor = 0;
    int32_t m_nBloque35D = 0, m_nBloque35E = 0;
    int32_t m_nJugadaTipo = 0;
    uint32_t m_nJugadaEquipo = 0, m_nJugadaJugador = 0, m_nJugadaValor = 0;
    int32_t m_nParadaEquipo = 0;
    uint32_t m_nParadaEstilo = 0, m_nParadaContacto = 0;
    int32_t m_nGolEquipo = 0;
    uint8_t m_bGolA = 0;
    uint32_t m_nGolJugador = 0;
    uint8_t m_bGolB = 0, m_bGolC = 0;
    uint32_t m_nGolValorA = 0, m_nGolValorB = 0;
    int32_t m_nToqueEquipo = 0;
    uint32_t m_nToqueJugador = 0, m_nToqueTipo = 0;
    int32_t m_nAccionEquipoB = 0;
    uint32_t m_nAccionJugadorB = 0;
    int32_t m_nReanudaEquipo = 0;
    uint8_t m_bReanudaB = 0;
    uint32_t m_nReanudaValor = 0;
    uint8_t m_bCambioPedido[2] = {};
    uint32_t m_nTandaEquipo = 0, m_nTandaValor = 0;
    int32_t m_nPuntoEquipo = 0;
    uint32_t m_nPuntoValor = 0;
    int32_t m_nDisparoEquipo = 0;
    uint32_t m_nDisparoJugador = 0, m_nDisparoTipo = 0;
    int32_t m_nBloque33Equipo = 0;
    uint32_t m_nBloque33A = 0, m_nBloque33Jugador = 0, m_nBloque33B = 0;
    uint8_t m_bBloque33C = 0, m_bBloque33D = 0;
    int32_t m_nBloque33E = 0;
    uint8_t m_bBloque33F = 0;
    int32_t m_nBloque43Equipo = 0;
    uint32_t m_nBloque43Valores[4] = {};
    int32_t m_nPaseEquipo = 0;
    uint32_t m_nPaseJugador = 0, m_nPaseTipo = 0;
    int32_t m_nBloque32Equipo = 0;
    uint32_t m_nBloque32Valor = 0;
    int32_t m_nSaqueEquipo = 0;
    uint32_t m_nSaqueJugador = 0, m_nSaqueTipo = 0;
    // The players' three commentary points (slots 9, 10 and 11 of message 28): set, three values.
    struct SPuntoComentario {
        uint8_t bPuesto = 0;
        uint32_t anValores[3] = {};
    };
    SPuntoComentario m_aPuntosComentario[3];

    // ---- the simulator's own cues (kept for its screens and tests) ----
    uint8_t m_bPausa = 0;         // the match was paused from the keyboard
    int m_nCornerLado = 0;        // side of a corner + 1
    int m_nCornerCuenta = 0;      // that team's corner count
    uint8_t m_abCambio[2] = {};   // substitution cues
    int m_nGolpePoste = 0;        // strength of the last hit on a post
    uint8_t m_bGolpeRed = 0;
    int m_nGolpeCuerpo = 0;       // kind of body the ball last bounced off
    uint8_t m_bVentaja = 0;       // advantage played
    uint8_t m_bBalonParado = 0;   // a set piece is being taken
    int m_anEstado[4] = {};       // the last state cue

    uint8_t m_bIniciado = 0;

private:
    void ActualizarEfectos(CTQ4SoundManager& m, float e);
    void ActualizarClima(CTQ4SoundManager& m);
    void ActualizarVoces(CTQ4SoundManager& m);
    void ActualizarOyente(CTQ4SoundManager& m);
    void CrearCapas();
    void LiberarCapas(CTQ4SoundManager* m);
    void ReabrirBiblioteca(CTQ4SoundManager& m, int dispositivo, int calidad, int memoria);
    bool Sonando(const EntradaVoz& v) const;

    CLista<EntradaVoz> m_ColaVoces;
    CLista<EntradaVoz> m_VocesSonando;
    uint8_t m_bTruenoCerca = 0, m_bTruenoLejos = 0;
    int32_t m_nDispositivoPrevio = -1;
    int32_t m_nVolumenPrevio = 100;
    int32_t m_nCalidadPrevia = 0, m_nConfigPrevia = 0;
    AjustesSonidoPartido m_Ajustes;
    int32_t m_nActualizaciones = 0;
    int32_t m_nCuentaAtras = 0;
    int32_t m_nTiempoMs = 0;
    uint32_t m_nCanalAmbiente = static_cast<uint32_t>(-1);
    float m_vBalonPrevio[3] = {};
    float m_vBalonPrevio2[3] = {};
    int32_t m_nTiempoEntorno = 10000;
    int32_t m_nCapas = 0;
    std::vector<std::unique_ptr<CCapaPublico>> m_pCapas;
    std::unique_ptr<CComentarista> m_pComentarista;
    uint32_t m_nRelojPrevio = 0xFFFFFFFFu;
    uint32_t m_nSemilla = 12345u;

    friend class CCapaPublico;
    friend class CComentarista;

public:
    int32_t TiempoMs() const { return m_nTiempoMs; }
};
