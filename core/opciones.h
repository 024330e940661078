// COpciones: the game options (three per human manager, twenty-two for the
// whole game), the current manager, the notice level and the speech volume,
// and the two files that hold the global option bytes.
#pragma once
#include <cstdint>

class CNXOutputStream;

// Option numbers. 0 to 2 belong to the current human manager; 4 to 25 apply to
// the whole game; 3 is not an option.
enum EOpcion : int {
    OPCION_ALINEACION_AUTOMATICA = 0,  // per manager: automatic line-ups
    OPCION_VISTA = 1,                  // per manager: a display switch of the club screens
    OPCION_EUROS = 2,                  // per manager: amounts in euros instead of pesetas
    OPCION_CARRERA = 4,                // other clubs offer posts; the job-offer screen runs
    OPCION_FILIAL = 5,                 // players move between first team and affiliate
    OPCION_AMISTOSO = 6,               // the next game is a friendly match or virtual competition
    OPCION_EQUIPOS_ESPECIALES = 7,     // teams 8800 and 8801 are loaded
    OPCION_LIGAS_EXTRANJERAS = 8,      // clubs of the big foreign leagues may be taken
    OPCION_PARTIDO_SUELTO = 9,         // cleared at every game; read like option 6 by match preparation
    OPCION_FINANZAS_AUTOMATICAS = 10,  // the club's economy runs by itself
    OPCION_ENVEJECER = 11,             // players age and retire
    OPCION_CONVOCATORIAS = 12,         // national-team call-ups take players away
    OPCION_EMPLEADOS_INICIALES = 13,   // a backroom staff is in place at a new club
    OPCION_ENTRE_TEMPORADAS = 14,      // the manager's hub runs on Sundays out of season
    OPCION_MENSAJES_HABLADOS = 15,     // spoken staff messages
    OPCION_EMPLEADOS_ANIMADOS = 16,    // animated staff
    OPCION_ESTADIO_MODULAR = 17,       // stadiums built in parts
    OPCION_RENOVACIONES = 18,          // automatic contract renewals
    OPCION_PANTALLA_CAMPEON = 19,      // a screen for the champion of every trophy
    OPCION_ESTADISTICAS = 20,          // player statistics stored for every match
    OPCION_GRABAR_SEMANAL = 21,        // weekly save (no game is saved)
    OPCION_PROGRESO = 22,              // the progress window shows what is being done
    OPCION_PREMIOS_MENSUALES = 23,     // monthly awards per division
    OPCION_MODO_ENTRENADOR = 24,       // the manager is only the coach
    OPCION_RESERVADA = 25,             // never read or written
};

class COpciones {
public:
    static constexpr int kNumGlobales = 22;          // options 4 to 25
    static constexpr int kPrimeraGlobal = 4;         // option number of global byte 0
    static constexpr int kNumPorManager = 3;         // options 0 to 2
    static constexpr uint32_t kMaxManagers = 100;    // manager indexes 0..99
    static constexpr uint8_t kVersionDefaultCfg = 3; // first byte of "save\default.cfg"

    uint8_t m_aGlobales[kNumGlobales];                  // option n at n - 4; 0 or 1
    uint8_t m_aManagers[kMaxManagers * kNumPorManager]; // options 0..2 of manager i at 3 i + n
    uint32_t m_nManagerActual;  // index of the manager whose options 0..2 are addressed
    uint32_t m_nNivelAvisos;    // 0 all notices and help .. 3 the minimum; created as 4
    uint8_t m_nVolumenVoz;      // 0..100, spoken staff messages; created as 50

    COpciones();

    // Option n: for n above 3 the global byte, for 0 to 2 the byte of the
    // current manager. Numbers that have no byte (3, above 25) read as 0 and
    // are not written.
    uint8_t GetOpcion(int n) const;
    // Stores the low byte of the value with the same addressing.
    void SetOpcion(int n, uint32_t valor);
    // As GetOpcion, with the given manager for options 0 to 2 (0 for an index
    // outside 0..99).
    uint8_t GetOpcionManager(int n, uint32_t manager) const;

    // Writes the 22 global bytes, options 4 to 25 in order. False when the
    // stream is not open or a byte could not be written.
    bool Grabar(CNXOutputStream& flujo) const;

    // "MainOpt.dat": the 22 global bytes, no header. False when it cannot be
    // written (the file then keeps what it held).
    bool GrabarMainOpt() const;
    // "save\default.cfg": the byte 3, then the 22 global bytes.
    bool GrabarDefaultCfg() const;

private:
    // The byte of option n for the given manager; null when there is none. Inline, with the
    // reads below: the season asks for options millions of times.
    template <class Opciones>
    static auto* Byte(Opciones& opciones, int n, uint32_t manager)
    {
        if (n >= kPrimeraGlobal && n < kPrimeraGlobal + kNumGlobales)
            return &opciones.m_aGlobales[n - kPrimeraGlobal];
        // Number 3 has no byte; an index past the 100 managers would reach beyond
        // the table.
        if (n >= 0 && n < kNumPorManager && manager < kMaxManagers)
            return &opciones.m_aManagers[manager * kNumPorManager + n];
        return static_cast<decltype(&opciones.m_aGlobales[0])>(nullptr);
    }
};

inline uint8_t COpciones::GetOpcionManager(int n, uint32_t manager) const
{
    const uint8_t* byte = Byte(*this, n, manager);
    return byte ? *byte : 0;
}

inline uint8_t COpciones::GetOpcion(int n) const
{
    return GetOpcionManager(n, m_nManagerActual);
}
