// CJugadorSim: one player of a watched match: where he stands, his values and, for now, the least
// behaviour: back to his spot, or to a loose ball that he kicks towards the rival goal.
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/geometria.h"

class CEquipoSim;
class CSimulador;

// A player's match entry: shirt number (0 none) and name.
struct CEntradaJugadorSim {
    uint8_t m_nCamiseta = 0;
    uint32_t m_nId = 0;  // player id in the player table, 0 none
    char m_szNombre[32] = {};
};

// Statistics counters of a player in a match (the match record's counters).
enum : int {
    kEstGoles = 4,
    kEstTirosPuerta = 5,
    kEstTirosFuera = 6,
    kEstLesionado = 13,
    kEstRetirado = 14,
    kNumEstadisticasSim = 16,
};

class CJugadorSim {
public:
    // ---- what the highlights screen reads ----
    float m_fX = 0.0f;       // metres along the pitch, 0 the centre spot
    float m_fY = 0.0f;       // metres across
    float m_fXSitio = 0.0f;  // his spot at a restart
    float m_fYSitio = 0.0f;
    uint8_t m_bEnCampo = 0;
    CEntradaJugadorSim m_Entrada;

    // ---- the match ----
    CEquipoSim* m_pEquipo = nullptr;
    int m_nEquipo = 0;               // team index 0 home, 1 away
    int m_nIndice = 0;               // index in the line-up, 0 the goalkeeper
    int m_nDemarcacion = 2;          // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    float m_fZ = 0.0f;
    float m_fRumbo = 0.0f;           // heading, radians
    float m_fVelocidadMax = 0.2f;    // metres per tick at full pace
    float m_fAlcance = 1.0f;         // reach
    int m_nPotencia = 70;            // power 0..100
    int m_nCentro = 70;              // crossing 0..100
    int m_nCalidad = 70;             // overall rating 0..100
    int m_nEstaminaInicial = 100;
    int m_nEstamina = 100;
    uint8_t m_bFueraPartido = 0;     // sent off, injured or substituted
    CJugadorSim* m_pPoseedorPrevio = nullptr;
    int m_nOrdenTanda = 0;           // non-zero once he has taken a shoot-out kick
    int m_nAnimacion = 459;          // current catalogue record, 459 none
    int m_nTipoAnimacion = 0;        // its kind (55: the ball held in the hands)
    int m_nEspera = 0;               // ticks before he may play the ball again
    C3DPoint m_vObjetivo;            // where he is running
    uint8_t m_bObjetivo = 0;         // a target of his own (the celebration)
    uint32_t m_anEstadisticas[kNumEstadisticasSim] = {};
    float m_fRecorrido = 0.0f;       // metres run in the match

    // Back on his spot.
    void Reiniciar();
    C3DPoint Posicion() const { return C3DPoint(m_fX, m_fY, m_fZ); }
    void PonerPosicion(const C3DPoint& p);
    // Where the ball lies at his feet.
    C3DPoint PuntoContacto() const;

    CSimulador* Simulador() const;
    bool EsPortero() const { return m_nIndice == 0; }
    // Whether he stands on the pitch as a body others (and the action camera) must reckon with.
    bool EsObstaculoActivo() const { return m_bEnCampo && !m_bFueraPartido; }
    // The centre of the goal line his team attacks / defends this period.
    C3DPoint PorteriaRival() const;
    C3DPoint PropiaPorteria() const;
    C3DPoint PuntoPenaltiRival() const;
    C3DPoint PropioPuntoPenalti() const;
    CJugadorSim* CompaneroMasCercano(const C3DPoint& p) const;
    CJugadorSim* BuscarReceptores(float angulo) const;
    bool EsEjecutor() const;
    bool ControladoPorHumano() const { return false; }
    int IndiceMando() const { return m_nMando; }
    int m_nMando = -1;               // the input device that controls him, -1 none
    int IndiceControlHumano() const { return -1; }
    int JugadoresEnBarrera(float x, float y, float z) const;
    void TomarPosesion();
    void PerderPosesion();
    // Placement for a match state.
    void ResetPosition(uint32_t estado);
    // One tick of the least behaviour.
    void Mover();

private:
    void CorrerHacia(const C3DPoint& p, float rapidez);
    void JugarBalon();
    // The ball at his feet: on towards the goal until a rival closes in or he can shoot.
    void Conducir();
    // A shot, a pass or a long ball from where the ball lies.
    void Golpear(float distanciaPorteria);
    // A hurried clearance near his own goal: upfield, over the touchline or behind his goal line.
    void Despejar();
    CJugadorSim* RivalCerca(float radio) const;
    int m_nConduccion = 0;
    void Portero();
};

// Whether a point lies in either penalty area of a pitch of that half-length.
bool EnAreaPenalti(const C3DPoint& p, float mitadLargo);
// The angle of a ground vector.
float AnguloDesdeVector(float dx, float dy);
