// The news store: newsworthy events filed by competition and group, 19 per
// group sorted by urgency, aged out week by week, and streamed with the game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/fecha.h"

class CCompeticion;
class CNXInputStream;
class CNXOutputStream;

// One news event. Fields on disk: see CEventoNoticia::Escribir.
struct CEventoNoticia {
    static constexpr uint32_t kVacio = 15;  // type of an empty slot

    uint32_t m_nTipo = kVacio;              // 0..14 (0 final, 2 result, 3 transfer, 5 coach, 6 injury,
                                            // 7 suspension, 10 rumour, 12 loan, 13 heavy defeat,
                                            // 14 press conference); 15 empty
    uint32_t m_nCompeticion = 0xFFFFFFFFu;  // competition the creator gave; all bits in an empty slot
    CNXDate m_Fecha;                        // game date when stored
    uint32_t m_nEquipoA = 0;                // team ids and player id, u16 on disk
    uint32_t m_nEquipoB = 0;
    uint32_t m_nJugador = 0;
    uint16_t m_nE = 0;                      // two small numbers whose meaning depends on the type
    uint16_t m_nF = 0;
    float m_fValor = 0.0f;                  // a fee in pesetas where used
    uint32_t m_bMarcado = 0;                // 1: goes at the next weekly step

    // A final (type 0) names no player: its player field tells how the tie was won, the way in its
    // two top bits and, for a shoot-out, the winner's kicks scored in bits 0 to 6 and the loser's in
    // bits 7 to 13 (both 0: not known). An event filed before the field told it holds 0, which with
    // a level score reads as a shoot-out of unknown score.
    // A match result (type 2) uses the field the same way, its E and F being the match's goals: a
    // match settled by a shoot-out holds the home side's kicks scored in bits 0 to 6 and the away
    // side's in bits 7 to 13; one won in extra time holds that way alone. An event filed before
    // the field told it holds 0 and a played match's score, the shoot-out's goals added to it.
    enum EFormaFinal : uint32_t { kEnElTiempo = 0, kEnLaProrroga = 1, kEnLosPenaltis = 2, kPorGolesFuera = 3 };
    static uint32_t DesenlaceFinal(EFormaFinal forma, int penaltisGanador = 0, int penaltisPerdedor = 0);
    EFormaFinal FormaFinal() const { return static_cast<EFormaFinal>((m_nJugador >> 14) & 3); }
    int PenaltisGanador() const { return static_cast<int>(m_nJugador & 0x7F); }
    int PenaltisPerdedor() const { return static_cast<int>((m_nJugador >> 7) & 0x7F); }
    int PenaltisLocal() const { return PenaltisGanador(); }      // a match result's: home side's kicks
    int PenaltisVisitante() const { return PenaltisPerdedor(); }  // and the away side's

    void Vaciar() { *this = CEventoNoticia(); }
    // Stream form: u32 type, u32 competition, date, u16 A, u16 B, u16 player,
    // u16 E, u16 F, u8 marked, f32 value. Leer answers false (event unchanged)
    // on a short stream or a type above 15.
    void Escribir(CNXOutputStream& flujo) const;
    bool Leer(CNXInputStream& flujo);
};

// What the store needs to know of the world: installed by the club model,
// replaceable by tests.
struct CDatosEquipoNoticia {
    bool m_bExiste = false;
    bool m_bCompeticionActiva = false;  // the team has a current competition
    uint32_t m_nCompeticion = 0xFFFF;   // its competition id
    int m_nGrupo = 0;                   // its group (sub-competition) in that competition
    int m_nPosicion = -1;               // its standing from 0 for the leader; -1 none
    uint32_t m_nNivel = 12;             // level code 0..12
    // A look-up may leave the group and the standing to be asked of the competition it found when
    // a rule or the filing first reads them (most events read neither of one of their clubs):
    // then each flag is set and the store fills the field through CConsultasNoticias.
    bool m_bGrupoPorPedir = false;
    bool m_bPosicionPorPedir = false;
    CCompeticion* m_pCompeticion = nullptr;
};
struct CConsultasNoticias {
    CDatosEquipoNoticia (*m_pEquipo)(uint32_t equipo) = nullptr;
    // The group and the standing a look-up left to be asked (null: they stay as it gave them).
    int (*m_pGrupoEquipo)(const CDatosEquipoNoticia& datos, uint32_t equipo) = nullptr;
    int (*m_pPosicionEquipo)(const CDatosEquipoNoticia& datos, uint32_t equipo) = nullptr;
    // The sum of the player's four main skills; -1 for an unknown player.
    int (*m_pSumaJugador)(uint32_t jugador) = nullptr;
    // Names for the texts (null or a missing look-up reads as ""): a team's
    // or player's link text (`enlace`) or plain short name, a coach's name, a
    // competition's name and the current human manager's name.
    const char* (*m_pNombreEquipo)(uint32_t equipo, bool enlace) = nullptr;
    const char* (*m_pNombreJugador)(uint32_t jugador, bool enlace) = nullptr;
    const char* (*m_pNombreEntrenador)(uint32_t entrenador) = nullptr;
    const char* (*m_pNombreCompeticion)(uint32_t competicion) = nullptr;
    const char* (*m_pNombreManager)() = nullptr;
};

class CNoticias {
public:
    static constexpr int kEventosGrupo = 19;
    static constexpr int kMaxGrupos = 255;
    // A buffer of this size holds every headline and body of the templates
    // with names of any length cut to fit.
    static constexpr size_t kTamTextoNoticia = 1024;

    CNoticias() = default;
    CNoticias(const CNoticias&) = delete;
    CNoticias& operator=(const CNoticias&) = delete;
    ~CNoticias() = default;

    // The look-ups of the game (team table, player table, competitions).
    static CConsultasNoticias ConsultasJuego();
    void SetConsultas(const CConsultasNoticias& consultas) { m_Consultas = consultas; }

    // One group per league competition of the game and group of it.
    void Crear();
    // Adds one group with all slots empty (used by Crear and by tests).
    void AnadirGrupo(uint32_t competicion, int grupo);

    // Offers an event; true when it was stored.
    bool Anadir(uint32_t competicion, uint32_t tipo, uint32_t equipoA, uint32_t equipoB, uint32_t jugador, float valor,
                uint16_t e, uint16_t f);
    // The rules of newsworthiness for one event (the type may be 13 for a
    // heavy defeat).
    bool EsNoticia(uint32_t tipo, uint32_t competicion, uint32_t equipoA, uint32_t equipoB, uint32_t jugador,
                   float valor, uint16_t e, uint16_t f) const;

    int GetNumGrupos() const { return static_cast<int>(m_aGrupos.size()); }
    int GetNumEventos(uint32_t competicion, int grupo) const;
    const CEventoNoticia* GetEvento(uint32_t competicion, int grupo, int i) const;
    void Borrar(uint32_t competicion, int grupo, int i);
    // Removes the events of one type from a group.
    void BorrarTipo(uint32_t competicion, int grupo, uint32_t tipo);
    void Vaciar();
    void SetGrupos(int n);
    // Weekly step: marked events go, the others are marked.
    void AvanzarSemana();

    // Stream form: u8 group count; per group u16 competition id, u16 group
    // index, u8 event count (at most 19), the events. Leer answers false on a
    // short stream, a bad event or a count above 19; groups read so far stay.
    bool Escribir(CNXOutputStream& flujo) const;
    bool Leer(CNXInputStream& flujo);

    // The event's headline (plain short names) and body (link texts of teams
    // and players) from the templates of the chosen language, written into
    // `out` (capacity `tam` bytes, cut to fit, always terminated). Both return
    // out, or null for a type above 14; a type, injury kind or press attitude
    // without a template leaves out empty.
    char* TextoTitular(char* out, size_t tam, const CEventoNoticia& evento) const;
    char* TextoCuerpo(char* out, size_t tam, const CEventoNoticia& evento) const;

private:
    struct CGrupo {
        CEventoNoticia m_aEventos[kEventosGrupo];
        int m_nNum = 0;
        uint32_t m_nCompeticion = 0;
        int m_nGrupo = 0;
    };
    CGrupo* BuscarGrupo(uint32_t competicion, int grupo);
    const CGrupo* BuscarGrupo(uint32_t competicion, int grupo) const;
    CDatosEquipoNoticia Equipo(uint32_t id) const;
    // An event's two clubs, each looked up when a rule or the filing first reads it, and once.
    class CEquiposEvento {
    public:
        CEquiposEvento(const CNoticias& noticias, uint32_t a, uint32_t b) : m_Noticias(noticias), m_nA(a), m_nB(b) {}
        const CDatosEquipoNoticia& A();
        const CDatosEquipoNoticia& B();
        // Whether club a (or b) stands in the first six of its competition; the group club a is
        // filed in. Each asks the competition only the first time.
        bool ArribaA() { return Arriba(m_A, m_nA); }
        bool ArribaB() { return Arriba(m_B, m_nB); }
        int GrupoA();

    private:
        CDatosEquipoNoticia& Datos(std::optional<CDatosEquipoNoticia>& datos, uint32_t id);
        bool Arriba(std::optional<CDatosEquipoNoticia>& datos, uint32_t id);
        const CNoticias& m_Noticias;
        uint32_t m_nA, m_nB;
        std::optional<CDatosEquipoNoticia> m_A, m_B;
    };
    // The rules of newsworthiness over the event's clubs.
    bool Regla(uint32_t tipo, uint32_t competicion, CEquiposEvento& equipos, uint32_t jugador, float valor,
               uint16_t e, uint16_t f) const;
    int SumaJugador(uint32_t id) const;
    const char* NombreEquipo(uint32_t equipo, bool enlace) const;
    const char* NombreJugador(uint32_t jugador, bool enlace) const;
    const char* NombreEntrenador(uint32_t entrenador) const;
    const char* NombreCompeticion(uint32_t competicion) const;
    const char* NombreManager() const;
    // The names an event's texts use: teams a and b, the player, the winner
    // and the loser (for types 0 and 13 the winner is a when E > F, for type
    // 2 when E >= F); link texts or plain short names.
    struct CNombresEvento {
        const char* a;
        const char* b;
        const char* p;
        const char* w;
        const char* l;
    };
    CNombresEvento NombresEvento(const CEventoNoticia& ev, bool enlace) const;
    // "of the <competition>" with the article the competition takes (256 bytes).
    char* Frase(char* buffer, uint32_t competicion) const;

    std::vector<CGrupo> m_aGrupos;
    CConsultasNoticias m_Consultas = ConsultasJuego();
};
