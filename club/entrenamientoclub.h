// CEntrenamientoClub: the training plans of a human-managed club (the team
// record's CEntrenamiento in the club model's form): per exercise group and
// weekly session the players and their exercise codes, the per-player
// progress counters that the daily step fills and the pre-match step turns
// into attribute changes (12 points a point), and the weekly review that
// scores the training for the board.
//
// Exercise groups and the staff kind serving them: 0 tactics (codes 4, 10,
// 12; kind 0), 1 technique (1, 2, 3, 7, 8, 9, 11; kind 1), 2 physical (5, 6,
// 13; kind 2), 3 goalkeeping (16..27; kind 3), 4 medical (14, 15; kind 4).
// Codes 0 and 28 mean no exercise.
//
// Stream form (little-endian): for each group 0..4 and session 0..20 a u32
// entry count and per entry u32 player id and u8 exercise code. Progress
// and idle days are not streamed.
#pragma once
#include <cstdint>

#include "core/entrenamiento.h"
#include "platform/lienzo/lista.h"

struct CEmpleado;
class CEquipo;
class CJugador;
class CNXInputStream;
class CNXOutputStream;

struct CSesionEntrenamiento {
    uint32_t m_nJugador = 0;
    uint32_t m_nEjercicio = 0;  // 1..27
};

// Per-player progress: fourteen counters (1000 is neutral).
struct CProgresoEntrenamiento {
    static constexpr int kNumContadores = 14;
    static constexpr int32_t kNeutro = 1000;
    static constexpr int32_t kPuntosPorPunto = 12;

    uint32_t m_nJugador = 0;
    int32_t m_anContadores[kNumContadores] = {1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                              1000, 1000, 1000, 1000, 1000, 1000, 1000};

    // Counter n is 1..14.
    int32_t& Contador(int n) { return m_anContadores[n - 1]; }
    // The points a (0..h-1) of one exercise code.
    void Entrenar(uint32_t codigo, int a);
    // Turns the counters into attribute changes of the player.
    void Aplicar(CJugador& jugador, uint32_t idEquipo);
};

class CEntrenamientoClub : public CEntrenamiento {
public:
    static constexpr int kNumGrupos = 5;
    static constexpr int kNumSesiones = 21;     // 7 days x 3
    static constexpr int kSesionCualquiera = 21;
    static constexpr int kTodosGrupos = 5;

    CEquipo* m_pEquipo = nullptr;
    CEmpleado* m_apEmpleados[kNumGrupos] = {};  // not owned; kinds 0..4
    CLista<CSesionEntrenamiento> m_aSesiones[kNumGrupos * kNumSesiones];
    CLista<CProgresoEntrenamiento*> m_aProgreso;  // owned
    uint32_t m_nDiasInactivo = 0;

    explicit CEntrenamientoClub(CEquipo* equipo);
    ~CEntrenamientoClub() override;

    static int GrupoDeEjercicio(uint32_t codigo);
    static int CargaEjercicio(uint32_t codigo);

    void ActualizarEmpleados();
    void AsignarJugador(uint32_t jugador, int sesion, uint32_t codigo);
    int AsignarJugadores(const CLista<CJugador*>& jugadores, int sesion, uint32_t codigo);
    void QuitarDeSesion(uint32_t jugador, int sesion);
    void QuitarJugador(uint32_t jugador);
    void VaciarGrupo(int grupo);
    bool ContarAsignaciones(uint32_t jugador, int sesion) const override;
    uint32_t GetEjercicioJugador(uint32_t jugador, int sesion) const;
    int ContarAsignados(int sesion, int grupo) const;
    void PasoDiario(int dia, CEquipo* equipo) override;
    void AplicarProgreso(CJugador& jugador) override;
    uint8_t RevisionSemanal(CEquipo& equipo) override;
    CProgresoEntrenamiento* BuscarProgreso(uint32_t jugador, bool crear);

    // The staff's week (the training screen's AUTO, and the plan a new club office starts with):
    // each line of the automatic plan whose coach is on the cached staff (every line for a national
    // team) puts the players of `equipo`'s squad in its lines in its session with its exercise.
    // Sessions and players no line names keep what they had.
    void PlanAutomatico(const CEquipo& equipo);
    // A player who has just joined `equipo`'s squad takes the week of his line (his demarcation):
    // the sessions and exercises of the first squad mate of his line who has any; none when his
    // line's players all rest; the automatic plan's lines for his line, for him alone, when the
    // squad has nobody else of it. A player who already holds a session keeps his week.
    void UnirAlPlan(const CEquipo& equipo, const CJugador& jugador);
    // No session of the week holds anybody.
    bool PlanVacio() const;
    // Takes the week's plan of `anterior` for the players still in `equipo`'s squad (the sessions
    // only: progress and idle days start afresh).
    void HeredarPlan(const CEntrenamientoClub& anterior, const CEquipo& equipo);

    bool Leer(CNXInputStream& f);
    void Escribir(CNXOutputStream& f) const;

private:
    bool GrupoActivo(int grupo) const;
    // The automatic plan's lines for the squad, or for `solo` alone when given.
    void PlanAutomaticoDe(const CEquipo& equipo, const CJugador* solo);
};
