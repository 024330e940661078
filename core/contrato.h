// CContrato: a player's contract, held inside the player record (and inside
// every agreed next contract). The club model builds, values, renews and
// describes contracts; the player record only holds the terms.
//
// Stream form (little-endian): u16 team; seven f32 amounts in the order
// below (release clause, yearly wage, goal bonus, domestic cup, European cup,
// promotion or title, objective); u16 goals, only when the goal bonus is above
// 0; u8 matches for renewal; u8 matches played, only when matches for renewal
// is not 0; u8 length in the low four bits and years left in the high four;
// u8 clause flags bits 0..5.
#pragma once
#include <cstdint>
#include <initializer_list>

class CNXInputStream;
class CNXOutputStream;
class COfertaJugador;

// Two values of four bits each, as the contracts' streams hold them. A larger value (the open
// contract of a pool player has 255 years) is held at 15 rather than cut to its low bits, which
// could turn 16 years into none.
constexpr uint8_t NibblesContrato(uint8_t bajo, uint8_t alto)
{
    const uint8_t b = bajo > 0x0F ? 0x0F : bajo;
    const uint8_t a = alto > 0x0F ? 0x0F : alto;
    return static_cast<uint8_t>(b | (a << 4));
}

// The team that owns a contract, read as its id. Every change of a contract's team moves the
// thread's count of such changes on, so that what is built from the players' teams (a list's
// count of each team's players) can tell when it must be counted again.
class CEquipoContrato {
public:
    CEquipoContrato() = default;
    explicit CEquipoContrato(uint16_t equipo) : m_nEquipo(equipo) {}
    CEquipoContrato(const CEquipoContrato&) = default;
    CEquipoContrato& operator=(const CEquipoContrato& otro) { return *this = otro.m_nEquipo; }
    CEquipoContrato& operator=(uint16_t equipo)
    {
        if (equipo != m_nEquipo) {
            m_nEquipo = equipo;
            ++t_nCambios;
        }
        return *this;
    }
    operator uint16_t() const { return m_nEquipo; }
    // The thread's changes so far: while it is equal, no contract's team changed.
    static uint64_t Cambios() { return t_nCambios; }

private:
    uint16_t m_nEquipo = 0;
    static inline thread_local uint64_t t_nCambios = 0;
};

struct CContrato {
    // Clause flags (the same bits in COfertaJugador).
    static constexpr uint8_t kLibreDescenso = 0x01;      // free on relegation
    static constexpr uint8_t kCasaCoche = 0x02;          // house and car
    static constexpr uint8_t kLibreSinTitulo = 0x04;     // free if not promoted and not champion
    static constexpr uint8_t kLibreSinEuropa = 0x08;     // free if the club misses Europe
    static constexpr uint8_t kLibreClubMayor = 0x10;     // free for offers from bigger clubs
    static constexpr uint8_t kClausulaFijada = 0x20;     // the release clause is shown and binding
    static constexpr uint8_t kBitsClausulas = 0x3F;      // bits 0..5: the clauses a contract carries
    static constexpr uint8_t kBitsConservados = 0xC0;    // bits 6, 7: kept by clearing, not streamed
    static constexpr int kMaxAnos = 15;                  // length and years left fit in four bits on disk

    // The renewal clause first: every league match's post-match step reads it of each player who
    // played, and a player's record puts the contract's first bytes on a cache line that step
    // reads anyway (CJugador). The streams write the fields in an order of their own.
    uint8_t m_nPartidosRenovacion = 0;  // matches after which it renews itself; 0 none
    uint8_t m_nContadorRenovacion = 0;  // matches counted towards that
    CEquipoContrato m_nEquipo;        // team that owns the contract; 0 none
    uint16_t m_nGolesTemporada = 0;   // goals counted for the goal bonus
    uint8_t m_nAnos = 0;              // length in years, 0..15 (255: a pool player's open contract)
    uint8_t m_nAnosRestantes = 0;     // years left; below 2 is the last year
    uint8_t m_nContadorTemporada1 = 0;  // season counters cleared at each season change (memory only)
    uint8_t m_nContadorTemporada2 = 0;
    uint8_t m_nFlags = 0;             // clause flags (bits above)
    float m_fClausula = 0.0f;         // release clause, pesetas
    float m_fSueldo = 0.0f;           // yearly wage, pesetas
    float m_fPrimaGol = 0.0f;         // bonus per goal, pesetas
    float m_fPrimaCopa1 = 0.0f;       // domestic cup bonus, pesetas
    float m_fPrimaCopa2 = 0.0f;       // European cup bonus, pesetas
    float m_fPrimaTitulo = 0.0f;      // promotion or championship bonus, pesetas
    float m_fPrimaObjetivo = 0.0f;    // bonus for reaching the season objective, pesetas

    // Every field 0 except clause-flag bits 6 and 7.
    void Limpiar()
    {
        const uint8_t conservar = static_cast<uint8_t>(m_nFlags & kBitsConservados);
        *this = CContrato();
        m_nFlags = conservar;
    }

    // A fresh contract for a player with a club (contrato.cpp): its length by
    // age (one draw below 100), the clauses by rating (`codigo` is the
    // player's position + 1; 9 is the centre forward's goal bonus), the
    // release clause and the yearly wage by the club's level (a pool team
    // of id 9900 or more takes the level of the rating).
    void Crear(uint32_t equipo, int nivel, int pais, int media, int edad, int codigo);
    // The same with the length's draw given (0..99), taken by a caller that works the terms
    // out later, or not at all, while the game's draws stay in their order.
    void CrearConSorteo(int sorteo, uint32_t equipo, int nivel, int pais, int media, int edad, int codigo);
    // The terms of an offer: team, the seven amounts, length and years left =
    // the offered years, its renewal, matches played and goals 0, clause bits
    // 0..5 (bits 6 and 7 unchanged).
    void DesdeOferta(const COfertaJugador& oferta);
    // How attractive offered terms are against this (the present) contract:
    // `nivelActual` is the level code of the player's club, `sueldoPedido` the
    // wage he asks, `nivelOferta` the level code of the offering club.
    float Valorar(int nivelActual, float sueldoPedido, int nivelOferta, const COfertaJugador& oferta) const;
    // "n años con una ficha anual de ..." and, with a fixed clause, the
    // release clause, into a 256-byte buffer; returns the buffer.
    char* Texto(char* buffer) const;
    // The same as a notice keeps it (ContratoAviso): worded in the language
    // in force each time the notice is shown.
    char* TextoAviso(char* buffer) const;

    // The stream form above. A short read or write throws the stream's
    // integer (the owning record catches it); a failed read leaves the
    // contract unchanged. Reading keeps flag bits 6 and 7.
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
    // The team alone and the rest alone (the online data classes send them
    // apart): EscribirEquipo + EscribirTerminos is the whole stream.
    void EscribirEquipo(CNXOutputStream& f) const;
    void EscribirTerminos(CNXOutputStream& f) const;
    // The terms' fields into a run of a record's fields (core/tramofijo.h), as EscribirTerminos
    // writes them.
    template <class Tramo>
    [[gnu::always_inline]] void PonerTerminos(Tramo& tramo) const
    {
        for (float v : {m_fClausula, m_fSueldo, m_fPrimaGol, m_fPrimaCopa1, m_fPrimaCopa2, m_fPrimaTitulo, m_fPrimaObjetivo})
            tramo.Poner(v);
        if (m_fPrimaGol > 0.0f)
            tramo.Poner(m_nGolesTemporada);
        tramo.Poner(m_nPartidosRenovacion);
        if (m_nPartidosRenovacion != 0)
            tramo.Poner(m_nContadorRenovacion);
        tramo.Poner(AnosEnByte());
        tramo.Poner(static_cast<uint8_t>(m_nFlags & kBitsClausulas));
    }
    // The length and the years left as the stream's byte: four bits each, a larger value held at 15.
    uint8_t AnosEnByte() const { return NibblesContrato(m_nAnos, m_nAnosRestantes); }
    void LeerEquipo(CNXInputStream& f);
    void LeerTerminos(CNXInputStream& f);
};

// Contracts made in these countries (12 and 22) carry a release clause.
bool PaisConClausula(int pais);
// Yearly wage and release clause of a new contract, pesetas: by the club's
// level (capped at 9), the player's four-skill mean and his age.
float CalcularSalarioAnual(int nivel, int media, int edad);
float CalcularClausulaRescision(int nivel, int media, int edad);
// The highest release clause a player accepts from a club of that level.
float CalcularClausulaMaxima(int nivel, int media, int edad);

// Contract terms as a notice keeps them, so that they are worded in the language in force each time
// the notice is shown (core/formato.h, TextoAvisoMostrado): the mark kMarcaCifraAviso, 'C', the
// years, the wage and the release clause in whole pesetas ("2;10000000;-" without a fixed clause),
// kSeparadorAviso and the terms as they read now. Into a 256-byte buffer; returns the buffer.
char* ContratoAviso(char* buffer, int anos, float sueldo, bool conClausula, float clausula);
// The terms of a kept reference ("2;10000000;-") worded now into a 256-byte buffer; null for a
// malformed reference.
const char* TextoContratoGuardado(char* buffer, const char* referencia);
