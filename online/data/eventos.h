// The server events that carry a match record or a competition's state: a date ready for a team, a part
// of a match to play, and the end-of-season and start-of-season screens.
#pragma once
#include <cstdint>
#include <vector>

#include "core/partido.h"
#include "online/data/base.h"
#include "online/data/lectura.h"

class CVTDADateReady : public CVTDAClase<CVTDADateReady, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDADateReady, 1);
    uint32_t m_nCompeticion = 0;
    SFechaVTDA m_FechaSegunda;
    SFechaVTDA m_Fecha;
    uint16_t m_nEquipo = 0;
    CPartido m_Partido;
    uint32_t m_nValorA = 0;
    bool m_bBandera = false;
    uint32_t m_nValorB = 0;
    uint32_t m_nSemana = 0;
};

class CVTDAJugarPartePartido : public CVTDAClase<CVTDAJugarPartePartido, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDAJugarPartePartido, 1);
    uint32_t m_nCompeticion = 65535;
    CPartido m_Partido;
    uint8_t m_nParte = 0;
    SFechaVTDA m_Fecha;
    uint16_t m_nEquipo = 0;
    uint32_t m_nValor = 0;
};

// Beside a match part (a class of this program's own, sent by the server just before each
// CVTDAJugarPartePartido to the same user): the match facts that the part's record leaves out in its
// online form, so that the client's match screen shows the real crowd and weather. Body: home and
// away club (u16 each), capacity in seats, attendance (% of capacity), the home and away shares of
// the crowd (%), snow and rain (-1 not drawn, 0 or 100), temperature (degrees), pitch (0 to 4) as
// i32 each, floodlights (u8). A body with a value out of those ranges does not read.
class CVTDAFichaPartido : public CVTDAClase<CVTDAFichaPartido, CVTDASinClave> {
public:
    static constexpr int32_t kMaxAforo = 1000000;
    KLB_CLASE_VTDA(CVTDAFichaPartido, 1);
    // The facts of a match record, and back onto a record of the same clubs.
    void TomarDe(const CPartido& p);
    void PonerEn(CPartido& p) const;

    uint16_t m_nLocal = 0;
    uint16_t m_nVisitante = 0;
    int32_t m_nAforo = 0;
    int32_t m_nAsistencia = 0;
    int32_t m_nAficionLocal = 0;
    int32_t m_nAficionVisitante = 0;
    int32_t m_nNieve = -1;
    int32_t m_nLluvia = -1;
    int32_t m_nTemperatura = 0;
    int32_t m_nTerreno = 0;
    uint8_t m_bNoche = 0;

    // The client keeps the last few received; a match part's record takes the facts of its clubs'.
    static void Recibida(const CVTDAFichaPartido& f);
    static bool Completar(CPartido& p);
    static void Olvidar();
};

// Beside a match part too (this program's own, sent by the server just ahead of the facts above):
// the match's goals and its incidents so far, which the part's online record leaves out, so that the
// client's match screen lists the scorers and the cards at half time and at full time. Body: home and
// away club (u16 each); a u32 count of goals and shoot-out kicks, each 8 bytes (scorer, club,
// goalkeeper as u16, kind byte 1 to 5 with bit 7 set for an own goal, minute byte); a u32 count of
// incidents, each 6 bytes (kind byte 0 to 3, minute byte, club, player as u16). A count that the
// bytes left cannot hold, a kind out of range or a club that is neither side does not read.
class CVTDASucesosPartido : public CVTDAClase<CVTDASucesosPartido, CVTDASinClave> {
public:
    static constexpr uint32_t kMaxGoles = 1024;
    static constexpr uint32_t kMaxIncidencias = 1024;
    KLB_CLASE_VTDA(CVTDASucesosPartido, 1);
    void TomarDe(const CPartido& p);
    // Replaces the record's goals and incidents by these (a record of the same clubs).
    void PonerEn(CPartido& p) const;

    uint16_t m_nLocal = 0;
    uint16_t m_nVisitante = 0;
    std::vector<CEventoPartido> m_aGoles;
    std::vector<CIncidenciaPartido> m_aIncidencias;

    // Kept as the match facts are, the last few received by their clubs, when they come from the
    // server (`de` is `servidor`); another sender's are not kept: false.
    static bool Recibida(const CVTDASucesosPartido& s, uint32_t de, uint32_t servidor);
    static bool Completar(CPartido& p);
    static void Olvidar();
};

// Show the end of the cup competitions: one entry per final, with its one or two matches.
class CVTDAPantFinalComp : public CVTDAClase<CVTDAPantFinalComp, CVTDASinClave> {
public:
    struct SFinal {
        uint32_t m_nPalabra = 0;
        uint32_t m_nCompeticion = 0;
        uint32_t m_nEquipo = 0;
        uint32_t m_nPartidos = 1;
        CPartido m_Primero;
        CPartido m_Segundo;
    };
    KLB_CLASE_VTDA(CVTDAPantFinalComp, 1);
    // Same date and the same finals (competition, team, word, match count and the matches' teams).
    bool MismoContenido(const CVTDAPantFinalComp& o) const;
    SFechaVTDA m_Fecha;
    std::vector<SFinal> m_aFinales;
};

// Show the end of the leagues: the date, then the state of every league of the game, which both
// ends hold.
class CVTDAPantFinalLiga : public CVTDAClase<CVTDAPantFinalLiga, CVTDASinClave> {
public:
    KLB_CLASE_VTDA(CVTDAPantFinalLiga, 1);
    SFechaVTDA m_Fecha;
};

// Show the overall standings: no body, so a received one has no date.
class CVTDAPantClasifGlobal : public CVTDAClase<CVTDAPantClasifGlobal, CVTDASinClave> {
public:
    KLB_CLASE_VTDA_VACIA(CVTDAPantClasifGlobal, 1);
    SFechaVTDA m_Fecha;
};

// Show the start of the competitions (entries of two words) or of the leagues (three words), each
// with its list of values.
template <class T, int kPalabras>
class CVTDAPantInicio : public CVTDAClase<T, CVTDASinClave> {
public:
    struct SEntrada {
        uint32_t m_aPalabras[kPalabras] = {};
        std::vector<uint32_t> m_aValores;
        bool operator==(const SEntrada&) const = default;
    };
    CVTDAPantInicio() : CVTDAClase<T, CVTDASinClave>(1) {}
    bool LeerDatos(CNXInputStream& f) override
    {
        m_aEntradas.clear();
        uint32_t n = 0;
        if (!LeerFechaVTDA(f, m_Fecha) || !LeerCuentaVTDA(f, n, 4 * kPalabras + 4))
            return false;
        m_aEntradas.resize(n);
        for (SEntrada& e : m_aEntradas) {
            for (uint32_t& p : e.m_aPalabras)
                f.Read(p);
            uint32_t k = 0;
            if (f.HasError() || !LeerCuentaVTDA(f, k, 4))
                return false;
            e.m_aValores.resize(k);
            for (uint32_t& v : e.m_aValores)
                f.Read(v);
        }
        return !f.HasError();
    }
    bool EscribirDatos(CNXOutputStream& f) override
    {
        EscribirFechaVTDA(f, m_Fecha);
        f.WriteDWord(static_cast<uint32_t>(m_aEntradas.size()));
        for (const SEntrada& e : m_aEntradas) {
            for (uint32_t p : e.m_aPalabras)
                f.WriteDWord(p);
            f.WriteDWord(static_cast<uint32_t>(e.m_aValores.size()));
            for (uint32_t v : e.m_aValores)
                f.WriteDWord(v);
        }
        return true;
    }
    SFechaVTDA m_Fecha;
    std::vector<SEntrada> m_aEntradas;
};

class CVTDAPantInicioComp : public CVTDAPantInicio<CVTDAPantInicioComp, 2> {
public:
    static constexpr char kNombreClase[] = "CVTDAPantInicioComp";
};

class CVTDAPantInicioLiga : public CVTDAPantInicio<CVTDAPantInicioLiga, 3> {
public:
    static constexpr char kNombreClase[] = "CVTDAPantInicioLiga";
};
