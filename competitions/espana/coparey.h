// CCopaRey: the Spanish cup, 64 clubs of the three top Spanish divisions over five rounds drawn on
// the day of their first match (two single-match rounds, three two-legged rounds) and a final at
// a neutral ground.
#pragma once
#include <cstdint>

#include "competitions/arrayscompeticion.h"
#include "competitions/espana/copaespana.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

// One round: its clubs, its match records (a single-match round uses the first half, a two-legged
// round the first legs in the first half and the second legs in the second), its dates and
// whether each date's play pass has run.
struct CRondaCopaRey {
    uint16_t m_nNumEquipos = 0;
    CLista<uint16_t> m_aEquipos;  // room for the round's clubs
    CArrayPartidos m_aPartidos;   // as many records as the room
    CNXDate m_Fecha1, m_Fecha2;   // a single-match round leaves the second cleared
    uint8_t m_bJugada1 = 0, m_bJugada2 = 0;
};

class CCopaRey : public CCopaEspana {
public:
    static constexpr int32_t kId = 3000;
    static constexpr char kEtiqueta[] = "CREY";
    static constexpr int kNumRondas = 5;
    static constexpr int kFaseNueva = 7;
    static constexpr int kFaseFinal = 5;
    static constexpr int kFaseDecidida = 6;
    static constexpr uint16_t kNumParticipantesDefecto = 64;
    static constexpr uint16_t kMaxParticipantes = 256;  // a record with more is refused
    static constexpr int32_t kAforoFinal = 40000;       // the final's ground holds more
    // Notices of the cup.
    static constexpr uint32_t kAvisoEliminado = 1181;
    static constexpr uint32_t kAvisoPasaRonda = 1189;
    static constexpr uint32_t kAvisoFinal = 1193;

    static const uint16_t kParticipantesDefecto[42];
    static const uint16_t kTablaSegundaB[68];

    CCopaRey();
    ~CCopaRey() override;

    // A fresh season: the default entrants and the fixed dates (phase 7).
    void Reiniciar(uint16_t numeroFichero);
    // Releases the season data; without the release flag allocates it again for the current
    // entrant count (false, everything released, for a count below 16).
    bool PrepararDatos(bool liberar);
    bool HayDatos() const { return m_bDatos; }
    // The entrants of a new season from the league tables (and the second division B).
    bool ElegirParticipantes(bool reasignar);
    // The draw of one round into its match records.
    void EmparejarRonda(uint16_t numEquipos, const uint16_t* ids, CPartido* partidos, bool soloIda);
    // The ground of the final: a first-division club's stadium above 40,000 usable seats that is
    // neither finalist's; when none qualifies, the largest such ground, and failing that the home
    // finalist's.
    uint16_t ElegirEstadioFinal() const;
    CRondaCopaRey& Ronda(int r) { return m_aRondas[r]; }
    CPartido& Final() { return m_Final; }
    // The round in progress, kFaseDecidida once the final is played, kFaseNueva while not running.
    int GetFase() const { return m_nFase; }

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_FECHAS
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    KLB_RESPUESTAS_DIA
    int GetRondasSuperadas(uint32_t equipo) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;

    // The state that the first division and the results page read directly.
    int32_t m_nFase = kFaseNueva;
    uint8_t m_bParticipantesListos = 0;
    uint8_t m_bInscripcionHumanosHecha = 0;
    uint16_t m_nNumParticipantes = kNumParticipantesDefecto;
    uint16_t m_anReservado[4] = {47, 8, 9, 0};  // the fourth: a team kept out of the UEFA places
    uint16_t m_anFinalistas[2] = {};
    using CCompeticionUnGrupo::m_nCampeon;
    using CCompeticionUnGrupo::m_nSubcampeon;
    int32_t m_nValorRonda = 0;

private:
    // The whole record for both directions: its head, the participants (read, counted and sized
    // first), then the rounds.
    template <class Paso>
    void CamposRegistro(Paso r);
    // The record's rounds and what follows them (the final, the champion, the extra match), for
    // both directions.
    template <class Paso>
    void CamposRondas(Paso r);
    // The season change's second pass once the Spanish leagues and the European cups are loaded:
    // the new cup's entrants and fixed dates.
    bool PasarACopaNueva();
    void AdmitirHumanos();
    // The draws of the date; a flow code chosen on the draw screen leaves as CGFXException.
    void Sortear(const CNXDate& fecha);
    void PresentarSorteo(int ronda, bool soloIda);
    bool JugarPartidos(const CNXDate& fecha, bool preparar);
    void JugarPartido(CPartido& p, int ronda, int tipo, bool preparar);  // tipo 0 single, 1 first leg, 2 second leg, 3 final
    void PrepararFinal();
    // The round whose date the date is (first or second); -1 none.
    int RondaDeFecha(const CNXDate& fecha, int& cual) const;
    bool BuscarEnRondas(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, const char*& nombre);
    int Estadistica(uint32_t equipo, int tipo) override;
    void PonerFechasFijas();

    CLista<uint16_t> m_aParticipantes;
    CRondaCopaRey m_aRondas[kNumRondas];
    CPartido m_Final;
    CNXDate m_FechaFinal;
    bool m_bHayExtra = false;
    CPartido m_PartidoExtra;  // only a saved record brings one; never played
    CNXDate m_FechaExtra;
    uint16_t m_nReservadoCola = 0;
    bool m_bDatos = false;
};
