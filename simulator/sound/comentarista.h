// CComentarista: the spoken commentary of a watched match. Every update of the match sound it looks
// for 32 kinds of commentary events in the match sound's state, keeps a timer per kind, and when an
// event is ripe and nothing is being said it speaks the most urgent one as a phrase of recorded
// samples (team and player names, numbers, stock sentences) on a channel of its own. The keyword
// text says what the match is about (league, cup, round) for the phrase of the match start.
#pragma once
#include <cstdint>
#include <vector>

#include "competitions/clavescomentario.h"
#include "platform/tq4/tq4.h"

class CSonidoPartido;

struct EventoComentario {
    int32_t m_nTiempo = 0;  // ms since detected, 0 idle
    int32_t m_nEdadMinima = 0, m_nEdadMaxima = 0;
    uint8_t m_bDetectado = 0;
    int32_t m_nEquipo = 0;
    int32_t m_nOtroEquipo = 0;
    int32_t m_nJugador = 0;
    uint32_t m_nTipo = 0, m_nClase = 0, m_nDato1 = 0, m_nDato2 = 0;
    int32_t m_nDato3 = 0, m_nDato4 = 0;
};

class CComentarista {
public:
    static constexpr int kNumEventos = 33;
    struct SFilaEvento {
        int nMinimo, nMaximo;  // seconds
        int nPrioridad;        // a lower value wins
    };
    static const SFilaEvento kEventos[kNumEventos];

    CComentarista() = default;
    bool Iniciar(CSonidoPartido& s);
    void Terminar(CSonidoPartido& s);
    bool Actualizar(CSonidoPartido& s);
    bool DetectarEvento(int n, CSonidoPartido& s, EventoComentario& e);
    void Comentar(int n, EventoComentario& e);
    // Speaks event n as one phrase: what its comment says, one sample after the other.
    void Decir(int n, EventoComentario& e);

    // The phrase players: the sources (ids) that the library has, in order, on the channel.
    void DecirFrase(const TSoundSource* fuentes, int n);
    void DecirIds(int a, int b = -1, int c = -1, int d = -1, int e = -1);
    void DecirFuente(int id, int parametro);
    void FraseCompeticion(const char* claves, bool nombres);

    // Phrases shared by several events.
    void DecirMarcador(int equipoA, int equipoB, int golesA, int golesB);
    void DecirJugador(int jugador);
    void DecirJugadorEquipo(int frase, int jugador);
    bool ConoceJugador(int jugador) const;
    static bool TieneNacionalidad(int pais);

    // The samples of the last comment spoken (after the missing ones were dropped).
    const std::vector<TSoundSource>& UltimaFrase() const { return m_UltimaFrase; }
    uint32_t Canal() const { return m_nCanal; }
    const EventoComentario& Evento(int n) const { return m_Eventos[n]; }
    int UltimoEvento() const { return m_nUltimoEvento; }

    uint8_t m_bActivo = 0;
    uint8_t m_bActivoAnterior = 1;
    uint32_t m_nCanal = static_cast<uint32_t>(-1);
    EventoComentario m_Eventos[kNumEventos];
    int32_t m_nUltimoEvento = 0;
    int32_t m_nEventoAnterior = 0;
    uint8_t m_bInicioDicho = 0;
    char m_szClaves[256] = {};
    int32_t m_nPoseedorSeguido = 0, m_nPoseedorPrevio = 0, m_nTiempoPoseedor = 0;
    int32_t m_nDivisor = 2;
    int32_t m_nUltimoMinuto = -1;

private:
    bool Tiene(int id, int parametro) const;
    int R(int a, int b);
    bool DetectarDominio(CSonidoPartido& s, EventoComentario& e);
    void ComentarParada(EventoComentario& e);
    void ComentarGol(EventoComentario& e);
    void ComentarPoseedor(EventoComentario& e);
    void ComentarFalta(EventoComentario& e);
    void ComentarMensaje43(EventoComentario& e);

    // Plays what the comment's phrases gathered, one after the other, on the channel.
    void Hablar();

    CSonidoPartido* m_pSonido = nullptr;
    // A comment's phrases gather here while it is built, and play as one list.
    bool m_bReuniendo = false;
    std::vector<TSoundSource> m_Reunidas;
    std::vector<TSoundSource> m_UltimaFrase;
};
