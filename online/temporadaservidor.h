// CTemporadaServidor: the season a game server runs for its users. Day by day, each human-managed team
// that plays on the date is told the date is ready (with the time left to prepare) and the day runs
// once every such team's owner has answered, has gone (the server then holds the team) or the
// preparation time is up. The day runs in one write of the game's data. A human team's match is
// played period by period: its owner is sent the first part at half time and the second at the end
// and the match waits for the answer within the playing time. The competitions' champions, award
// lists and draws reach the clients through the sends the server mode installs. At a season's
// change the season stops once: every user in it is sent the new date without a match (his club's
// turn between seasons) and the next day waits for the answers like a match date. With a number
// of seasons in the options the game ends after the last of them: every user is dismissed (told
// so, and taken out of the user table) and no day runs any more.
#pragma once
#include <csignal>
#include <cstdint>
#include <vector>

#include "core/aviso.h"
#include "core/fecha.h"
#include "online/guardadoservidor.h"

class CControlPartido;
class CEquipo;
class CPartidaOnline;

class CTemporadaServidor {
public:
    // Used when the options give no time (seconds).
    static constexpr uint32_t kPreparacionDefecto = 600;
    static constexpr uint32_t kJuegoDefecto = 300;
    // The longest preparation or playing time, 24 days: its milliseconds added to the clock stay
    // within the half of the clock's range a deadline is compared in, where a longer one (a month, or
    // a number beyond the milliseconds' range) ran out at once.
    static constexpr uint32_t kMaxSegundos = 24u * 24u * 3600u;

    // The game's calendar moves to the competitions' first match date. One season a thread; the
    // match-part hook is installed for the thread's server.
    explicit CTemporadaServidor(CPartidaOnline& partida);
    ~CTemporadaServidor();
    CTemporadaServidor(const CTemporadaServidor&) = delete;
    CTemporadaServidor& operator=(const CTemporadaServidor&) = delete;

    // One step after each pump of the session: nothing until a user has entered the season (and the
    // options' start time, when they give one, has come); then the date's events, their answers, the
    // day. A day's wait for the clients that hold its data gives the day up when `parar` is set (the
    // next step plays it); a wait inside a day for a match's answers then ends too. False once the season
    // cannot go on (a day that failed, said in the log).
    bool Paso(const volatile std::sig_atomic_t* parar = nullptr);

    // The game over: the options' seasons played and every user dismissed.
    bool Terminada() const { return m_eEstado == kTerminada; }
    uint32_t TemporadasJugadas() const { return m_nTemporadas; }
    // What a user is told when the game ends, and what a manager the competitions dismiss is told:
    // these exact words go on the link whatever the server's language, and a client shows them in
    // its own (TextoDespedidaLocal).
    static constexpr char kTextoFin[] = "La partida ha terminado: se han jugado todas sus temporadas.";
    static constexpr char kTextoDespido[] = "La directiva prescinde de tus servicios.";
    // A dismissal's text as a client shows it: one of the two above in this game's language, any
    // other as it came.
    static const char* TextoDespedidaLocal(const char* recibido);

    // A team waiting to answer: the team and the owner it was sent to.
    struct SPendiente {
        uint32_t m_nEquipo = 0;
        uint32_t m_nPropietario = 0;
    };
    const std::vector<SPendiente>& FechasPendientes() const { return m_aFechas; }
    uint32_t DiasJugados() const { return m_nDias; }
    // Where the season stands, for the hosted game's file; and put back from one, before the first
    // step (a date then waited for is opened again: its clients are sent it anew). The game's date
    // is the loaded game's.
    SEstadoTemporadaServidor Estado() const;
    void Restaurar(const SEstadoTemporadaServidor& e);
    bool Empezada() const { return m_eEstado != kSinEmpezar; }

    // The game's option of the month's awards, which the season sets from the server's settings
    // (the options' flag 3) while it lasts.
    static constexpr int kOpcionPremiosMes = 23;
    // The match screens' hook of the thread's season (half time: part 1; the end: part 2).
    static int PantallasPartido(CControlPartido& control, int tipo);
    // A club's match preparation (the installed one, else the team record's own); then a human club's
    // line-up, which the server keeps from its owner's last answer (or from before she left), is
    // mended as the offline game mends its manager's when he lets it: one the hub would refuse
    // (AlineacionRechazada) gets the automatic line-up, said in the log with the starters who could
    // not play, and its owner is sent the notice kAvisoAlineacionAutomatica with the match's date
    // (she may be away for days: it waits in her office for her return), or kAvisoTitularFuera for
    // each starter who was out. A computer club's preparation already picks its own.
    static void PrepararPartido(CEquipo* equipo);
    // The notice of a line-up the server fielded for a human club whose own was not valid, filed
    // with the club's coaches: the match's day (text 1: a figure, or for the first of the month the
    // language's own word for it), its month (text 2) and its year (the amount). The day's and the
    // month's words are kept by their keys, so that the owner's game writes the date in her language.
    // A game whose notice table lacks the type drops it unfiled, as it drops any unknown notice.
    static constexpr uint32_t kAvisoAlineacionAutomatica = 1530;
    static CNXAviso AvisoAlineacionAutomatica(const CNXDate& fecha);
    // The same notice naming a starter of hers who could not play by the match (the preparation drew
    // an illness for him after her answer), one for each such man, in place of the one above: the
    // same three fields and the man's id.
    static constexpr uint32_t kAvisoTitularFuera = 1532;
    static CNXAviso AvisoTitularFuera(const CNXDate& fecha, uint32_t jugador);
    // The notice of a date the server played for a human club without its owner, who left the game
    // while the date waited for her answer: filed with the club's coaches as the day is played, with
    // that date in the same three fields, so that on her return, her hub a date or more on, she
    // finds why. Only the date she left open is told, not each one the server plays while she is away.
    static constexpr uint32_t kAvisoFechaSinUsuario = 1531;
    static CNXAviso AvisoFechaSinUsuario(const CNXDate& fecha);
    // The clubs whose owner left the date now waited for (the notice above goes to each as it is played).
    const std::vector<uint32_t>& FechasSinUsuario() const { return m_aSinUsuario; }
    // The hub's refusal of a line-up before the match: more foreigners in the eleven than the
    // current competition allows, or a starter who cannot play (injured, suspended, away) while a
    // reserve could take his place.
    static bool AlineacionRechazada(const CEquipo& equipo);
    // The competitions' dismissal of a human manager (a reserve side sent down with its parent): the
    // club model's dismissal, then his user is told and leaves the user table.
    static void DespedirManager(int indice);

private:
    enum EEstado { kSinEmpezar, kAbrirFecha, kEsperandoFechas, kParada, kTerminada };
    bool HayUsuarioEnTemporada() const;
    void AbrirFecha();
    // Takes the answers of that class, drops the entries whose owner has gone; true when none is left.
    template <class T>
    bool TomarRespuestas(std::vector<SPendiente>& pendientes);
    // False when a stop asked for while its write waited for the holders left the day unplayed.
    bool JugarDia();
    void TerminarPartida();
    void EnviarParte(CControlPartido& control, uint8_t parte);
    // A time of the settings in seconds (0: its default), at most kMaxSegundos.
    uint32_t Segundos(uint32_t opcion, uint32_t defecto) const
    {
        const uint32_t s = opcion ? opcion : defecto;
        return s < kMaxSegundos ? s : kMaxSegundos;
    }

    CPartidaOnline& m_Partida;
    EEstado m_eEstado = kSinEmpezar;
    std::vector<SPendiente> m_aFechas;
    std::vector<uint32_t> m_aSinUsuario;
    uint32_t m_nLimite = 0;
    uint32_t m_nDias = 0;
    uint32_t m_nSecuencia = 0;
    uint32_t m_nTemporadas = 0;        // seasons ended
    bool m_bEntreTemporadas = false;   // the next date is the stop between two seasons
    bool m_bFechaEntreTemporadas = false;  // the date open now is that stop
    bool m_bFin = false;               // the last season has ended
    CNXDate m_Primera;
    const volatile std::sig_atomic_t* m_pParar = nullptr;
    int (*m_pPantallasAnterior)(CControlPartido& control, int tipo) = nullptr;
    void (*m_pDespedirAnterior)(int indice) = nullptr;
    void (*m_pPrepararAnterior)(CEquipo* equipo) = nullptr;
    uint8_t m_aContextoAnterior[4] = {};
    // The option of the month's awards before the season set it from the game's options (-1: no
    // options object).
    int m_nPremiosMesAnterior = -1;
    // The options the game's settings give the season (the month's awards).
    void AplicarOpcionesPartida();
};
