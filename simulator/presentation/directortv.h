// CDirectorTV: the shot director of the match camera. During stoppages the state camera builds a
// sequence of shots (follow a player or an official, fly over the stadium, hold, pan along the
// line-up, frame two players, zoom in slowly) and the director plays them one after another, each
// until its time is over or until a cue byte raised on the pitch says so. CMensajePlanoRed is the
// shot as it travels to the following machines of a networked match (message 19).
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/geometria.h"

class CSimulador;
class CJugadorSim;
class CArbitroSim;

// Who a shot looks at: a player, an official, or nobody.
struct CSujetoPlano {
    CJugadorSim* pJugador = nullptr;
    CArbitroSim* pOficial = nullptr;

    static CSujetoPlano De(CJugadorSim* j)
    {
        CSujetoPlano s;
        s.pJugador = j;
        return s;
    }
    static CSujetoPlano De(CArbitroSim* o)
    {
        CSujetoPlano s;
        s.pOficial = o;
        return s;
    }
    bool Valido() const { return pJugador || pOficial; }
    // The subject's place on the ground (z 0).
    C3DPoint Suelo() const;
    // The way the subject faces (an official faces the ball when a match is linked).
    float Rumbo(const CSimulador* sim) const;
    // Side 0 or 1 of a player, 2 for an official, 255 for nobody.
    int Lado() const;
    // Line-up index of a player; 0 referee, 1 and 2 the linesmen; 255 for nobody.
    int Indice() const;
};

// The values a shot is created with; each kind reads its own (see CPlanoTV::m_nTipo).
struct SParametrosPlano {
    CSujetoPlano sujeto;          // kinds 0, 1, 8, 13: who is followed
    CSujetoPlano sujeto2;         // kind 8: the second subject
    int nLado = 0;                // kind 5: the side a player is picked from
    float fAngulo = 0.0f;         // kinds 0, 1, 5, 13: angle added to the subject's heading
    float fDistancia = 0.0f;      // eye distance
    float fAltura = 0.0f;         // eye height
    C3DPoint vOjo, vObjetivo;     // kind 4: the fixed eye and target
    uint8_t* pSenal = nullptr;    // kinds 0, 4, 8, 13, 14: the cue byte a -1 shot waits for
    float fVelocidad = 0.0f;      // kind 12: hundredths of a metre a step
    float fCotaInferior = 0.0f;   // kind 16: zoom bounds
    float fCotaSuperior = 0.0f;
};

class CPlanoTV {
public:
    // Shot kinds (3, 6, 7, 9, 10 and 11 are never made).
    enum : int {
        kSeguir = 0, kSeguirFijo = 1, kVuelo = 2, kFijo = 4, kJugadorAzar = 5, kDosSujetos = 8,
        kPanoramica = 12, kSeguirBajo = 13, kMantener = 14, kZoomLento = 16,
    };

    // The eye and target from the subject: heading + angle, the distance away, height above.
    void CalcularPuntos();
    // One step: the kind's work on the owner camera, its Tick, then the end test.
    void Paso(int ms);

    int m_nDuracion = 0;          // milliseconds; -1 until its cue
    int m_nTranscurrido = 0;      // milliseconds played (-1 / 0 for a cue shot)
    CGFX3DCamera m_Camara;        // the parking copy of the owner camera
    CPlanoTV* m_pSiguiente = nullptr;
    int m_bDeslizar = 0;          // glides in from where the owner camera is
    C3DPoint m_vOjo, m_vObjetivo; // the step's points
    CJugadorSim* m_pElegido = nullptr;  // kind 5: the player picked
    SParametrosPlano m_Param;
    float m_fValorA = 0.0f;       // kind 12: metres a step; kind 16: lower zoom bound
    float m_fValorB = 0.0f;       // kind 16: upper zoom bound
    float m_fAngulo = 0.0f, m_fDistancia = 0.0f, m_fAltura = 0.0f;
    int m_nTipo = 0;
    CGFX3DCamera* m_pDueno = nullptr;
    CSimulador* m_pSim = nullptr;
    class CDirectorTV* m_pDirector = nullptr;
    int m_bPrimero = 1;           // the first step is still to come
    int m_nEsperado = 0;          // milliseconds a cue shot has waited
    // The longest a shot waits for its cue before it gives up.
    static constexpr int kEsperaMaxima = 30000;
    // The glide rate of the two-subject shot (the camera's usual rate is 1).
    static constexpr float kAngularDosSujetos = 3.0f;
    // The two-subject shot: the nearest its eye comes to the pair's middle, and the height it
    // looks at (metres).
    static constexpr float kDistanciaTarjeta = 2.8f;
    static constexpr float kAlturaTarjeta = 1.3f;
    // The two-subject shot's eye, turned about the pair's middle from its usual side (radians) so
    // that nobody stands between the camera and either of them.
    float m_fGiroPareja = 0.0f;
    // A followed subject's ground point at the last step: the camera moves with him.
    C3DPoint m_vSueloPrevio;
    int m_bSueloPrevio = 0;
    // The nearest a following shot's eye comes to its subject, as a share of the shot's distance,
    // before it cuts to its place (the subject turned about and the glide went through him).
    static constexpr float kCercaniaCorte = 0.6f;
    C3DPoint m_vOjoPareja;        // the usual side's eye for the pair as last placed
    int m_bOjoPareja = 0;         // placed (at the first step, then while the pair stands over 2 m apart)
    // Figures on the pitch (players, officials) other than the two subjects that stand in front of
    // either of them seen from `ojo` (within 0.6 m of the line of sight, nearer the eye than he
    // is; 1.5 m or more nearer, within 0.6 m and half a metre more for each metre out from the eye,
    // where a body fills the frame's side) or where the eye is (within 0.6 m of it).
    int FigurasDelante(const C3DPoint& ojo) const;
    // Whether a figure on the pitch (a subject too) stands where the eye is (within 0.6 m of it).
    bool CuerpoEnOjo(const C3DPoint& ojo) const;
    // Whether an eye this low stands beyond the ground's room round the pitch (more than
    // kMargenOjoEstadio past a touchline or a goal line): in the hoardings or a stand, whose
    // faces would hide the subject.
    bool OjoEnGradas(const C3DPoint& ojo) const;
    // The turn about `centro` of an eye placed at `base` from it that has nobody in front and
    // stays inside the ground: the shot's turn while that holds, else the first clear one of the
    // usual side, the other side, then a quarter, a half and three quarters of a right angle
    // either way (the one with fewest in front, inside the ground where one is, when none is
    // clear). Kept in m_fGiroPareja; the eye returned.
    C3DPoint OjoDespejado(const C3DPoint& centro, const C3DPoint& base);
    // A following shot's glide towards its points with the subject moving: the owner camera's eye
    // and target are first carried by his move since the last step, so that a running subject
    // never runs into the camera; an eye that has come nearer him than kCercaniaCorte of the
    // shot's distance, or stands inside a figure, is placed at once.
    void SeguirSujeto(CGFX3DCamera& c);
    // A following shot's step: the camera put on the step's points at once (`deGolpe`) or
    // glided after the subject, whose ground point is kept for the next step.
    void Seguir(CGFX3DCamera& c, bool deGolpe);
    // The wide lens at no zoom, as most shots start.
    static void AbrirLente(CGFX3DCamera& c);
    // The camera put on the step's eye and target at once.
    void PonerPuntos(CGFX3DCamera& c) const;

private:
    bool EsperaAgotada(int ms);
    void PasoTipo();
    bool LeerSenal(uint8_t* senal);
    void ElegirJugador();
};

class CDirectorTV {
public:
    CDirectorTV() = default;
    ~CDirectorTV();
    CDirectorTV(const CDirectorTV&) = delete;
    CDirectorTV& operator=(const CDirectorTV&) = delete;

    void Enlazar(CSimulador* sim) { m_pSim = sim; }
    // Drops every shot, marks the next shot as new, and drives `dueno` from now on.
    void Empezar(CGFX3DCamera* dueno);
    // Drops every shot.
    void Vaciar();
    // Appends a shot (the first is also the current one). Out of memory: CGFXException -65534.
    CPlanoTV& AnadirPlano(int duracion, int tipo, const SParametrosPlano& p = SParametrosPlano());
    // One step of the current shot: 0 when there is none, else 1.
    int Avanzar(int ms);
    int NumPlanos() const;
    CPlanoTV* Actual() const { return m_pActual; }
    CPlanoTV* Primero() const { return m_pPrimero; }

    // The director's own draws, 0 to 32767: the camera never draws from the match's generator,
    // so a match plays the same whether it is watched or not.
    int Azar();
    void Sembrar(uint32_t semilla) { m_nAzar = semilla; }

    int m_nCero = 0;
    CGFX3DCamera* m_pDueno = nullptr;
    CPlanoTV* m_pPrimero = nullptr;
    CPlanoTV* m_pActual = nullptr;
    uint8_t m_bNuevo = 0;         // the current shot changed and is not yet sent
    // Counts for the statistics and tests: messages 19 sent, shots that became current.
    int m_nEnviados = 0;
    int m_nPlanosEmpezados = 0;

private:
    void Activar(CPlanoTV& p);
    void EnviarActual();

    CSimulador* m_pSim = nullptr;
    uint32_t m_nAzar = 1;
};

// A camera shot for the following machines: the 52-byte record of message 19.
struct CMensajePlanoRed {
    static constexpr int kTipoMensaje = 19;
    static constexpr int kBytes = 60;        // header word, step counter, record
    static constexpr int kTipoEjecutor = 15; // a restart-taker notice, not a shot

    uint8_t nTipo = 255;
    float fAltura = -1.0f;
    float fDistancia = -1.0f;
    float fAngulo = 0.0f;
    uint8_t nLado = 255;
    uint8_t nIndice = 255;
    int32_t nDuracion = -1;
    C3DPoint vPunto1, vPunto2;
    uint8_t bSaquePortero = 0;

    void Iniciar() { *this = CMensajePlanoRed(); }
    // The whole message, little-endian, into `salida` (kBytes).
    void Empaquetar(uint32_t pasoRed, uint8_t* salida) const;
    // Reads a message; false (nothing changed) for a wrong length, another type, a kind that is
    // neither a shot nor a taker notice, or a value that is not a finite number.
    static bool Desempaquetar(const uint8_t* datos, int longitud, CMensajePlanoRed& r, uint32_t& pasoRed);
};
