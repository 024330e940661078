// COpcionesServidor: a game server's options as the online session keeps them.
#pragma once
#include <cstdint>
#include <string>

struct COpcionesServidor {
    // The clubs one client may run at most, whatever the options say.
    static constexpr uint32_t kMaxEquiposCliente = 60;
    // The clubs one client may run in this game: its option where it is below that (0 is no limit
    // of its own).
    uint32_t EquiposPorCliente() const
    {
        return m_nMaxJugadoresCliente != 0 && m_nMaxJugadoresCliente < kMaxEquiposCliente ? m_nMaxJugadoresCliente
                                                                                           : kMaxEquiposCliente;
    }

    std::string m_sNombre;
    uint32_t m_nMaxJugadores = 0;           // per game, 0 no limit
    uint32_t m_nMaxJugadoresCliente = 0;
    uint32_t m_nTiempoPreparacion = 0;
    uint32_t m_nTiempoJuego = 0;
    uint32_t m_nDuracion = 0;               // seasons
    uint32_t m_nFormaAviso = 0;             // 0 e-mail, 1 mobile messages, 2 both
    // 0 matches in summary, highlights or simulator mode; 1 players may be away
    // a while; 2 champion screens; 3 awards; 4 international competitions;
    // 5 a start time; 6 editor check box; 7 the two texts are used; 8 unused;
    // 9 player statistics; 10 coach mode (9 and 10 travel after the start, where a server of the
    // older form sends nothing: m_bModosDeJuego tells whether they came).
    uint8_t m_aBanderas[11] = {};
    bool m_bModosDeJuego = false;
    std::string m_sTexto1;
    std::string m_sTexto2;
    uint32_t m_nInicio = 0;                 // start, seconds since 1970 (local time)
};
