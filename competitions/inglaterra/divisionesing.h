// The First, Second and Third Divisions: 24 clubs each on their fixed fixture lists; the first
// clubs of the final table go up directly, the next four play the promotion play-offs for one more
// place, the last clubs (none in the Third Division) go down; the season change exchanges them
// with the neighbouring divisions.
#pragma once
#include <cstdint>

#include "competitions/inglaterra/playoffing.h"
#include "competitions/inglaterra/premierbase.h"

// What the three divisions share: the places, the play-offs, the settlement after the last league
// date, the saved record's layout and the second pass of the season change.
class CDivisionIng : public CPremierBase {
public:
    static constexpr int kNumEquipos = 24;

    // What tells one division from another in its names, board objectives and neighbours.
    struct CTextos {
        const char* const* m_ppNombre;       // the long and short name texts
        const char* const* m_ppNombreCorto;
        int m_nNivelBase;                    // the first of the division's three objective levels
        int m_anUmbrales[2];                 // percentage from which each level but the last is set
        int32_t m_nIdArriba;                 // the division above, whose relegated clubs come down
        int32_t m_nIdAbajo;                  // the division below (0 none), whose promoted go up
    };

    CDivisionIng(const int32_t& id, const CEntradaCalendario* tabla, const uint16_t* equipos, const char* etiqueta,
                 const char* prefijo, int directos, int descensos, int reservados, bool fueraTrasProrroga,
                 const CTextos& textos);

    // Second construction step: places cleared, the initial entrants, the fixed calendar, weeks.
    bool Iniciar();

    bool TemporadaCerrada() override;
    bool PrepararTemporada(bool liberar) override;

    // The clubs going up (the directly promoted, then the play-off winner), the four play-off
    // clubs in table order and the clubs going down; 0 while open.
    uint16_t GetAscendido(int i) const { return i >= 0 && i <= m_nDirectos ? m_anAscendidos[i] : 0; }
    uint16_t GetPlazaPlayOff(int i) const { return i >= 0 && i < 4 ? m_anPlayOff[i] : 0; }
    uint16_t GetDescendido(int i) const { return i >= 0 && i < m_nDescensos ? m_anDescendidos[i] : 0; }
    int NumDirectos() const { return m_nDirectos; }
    int NumDescensos() const { return m_nDescensos; }
    CPlayOffIng& PlayOff() { return m_PlayOff; }
    // 0 not set up, 1 set up, 2 both finalists known, 3 final played.
    int EstadoPlayOff() const { return m_PlayOff.Estado(); }

    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    KLB_RESPUESTAS_REGISTRO
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    CNXDate& GetPrimeraFecha(CNXDate& fecha) override;
    CNXDate& GetUltimaFecha(CNXDate& fecha) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    bool ObjetivoFallado(uint32_t equipo) override;
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const char* GetTextoNivel(int nivel) override;
    KLB_RESPUESTAS_NOMBRE
    // The highest level whose threshold the percentage reaches; the last level below them both.
    int GetNivelPorPorcentaje(int porcentaje) override;
    // The objective text of a level, clamped to the division's three levels.
    const char* GetTextoNivelObjetivo(int nivel) override;

    // Whether the objective of the club's board level is acceptable: of the first level, promotion
    // or a place in the first eight; of the second, the first 18 places; of the last, staying up
    // or a place in the first 17 (in the first 20 while the season runs), and any place in a
    // division that relegates nobody.
    bool ObjetivoAceptable(uint32_t equipo);
    bool EsAscendido(uint32_t equipo) const;
    bool EsDescendido(uint32_t equipo) const;

protected:
    // The promotion places and play-offs of the date (true when a play-off match was handled).
    bool DecidirAscensos(const CNXDate& fecha, bool preparar);
    // Relegation, in a preparation pass after the league (always false).
    bool DecidirDescensos(bool preparar);
    // First pass: the clubs exchanged with the neighbouring divisions into the record (false, no
    // record, when a neighbour is missing): the division above's relegated, the division's own
    // relegated and promoted, then the division below's promoted (as many as each list holds);
    // second pass: the promoted replaced by those who come down, the relegated by those who go up.
    bool RellenarCambio(CCambioDivision& r);
    void AplicarCambio(CCambioDivision& r);
    int NumAscensos() const { return m_nDirectos + 1; }
    void LimpiarPlazas();
    // The going-up or going-down list of another division of the game (empty when absent).
    static void ListaDe(int32_t id, bool ascendidos, uint16_t* ids, int n);
    // The record's fields after the base's, for both directions: the promoted, the play-off places,
    // the relegated, the reserved bytes and the play-off's block.
    template <class Paso>
    void CamposPropios(Paso r);

    const char* m_szEtiqueta;
    const char* m_szPrefijo;
    const uint16_t* m_pEquiposIniciales;
    int m_nDirectos;     // clubs promoted directly (2 or 3)
    int m_nDescensos;    // clubs relegated (3, 4 or none)
    int m_nReservados;   // reserved bytes of the saved record
    bool m_bFueraTrasProrroga;  // the play-offs count away goals only after extra time
    const CTextos& m_Textos;
    uint16_t m_anAscendidos[4] = {};
    uint16_t m_anPlayOff[4] = {};
    uint16_t m_anDescendidos[4] = {};
    CPlayOffIng m_PlayOff;
};

class CFirstDivision : public CDivisionIng {
public:
    static constexpr int32_t kId = 1004;
    static const uint16_t kEquiposIniciales[kNumEquipos];
    CFirstDivision();
    bool ObjetivoCumplido(uint32_t equipo) override;
    int GetNivelObjetivo(uint32_t equipo) override;
};

class CSecondDivision : public CDivisionIng {
public:
    static constexpr int32_t kId = 1005;
    static const uint16_t kEquiposIniciales[kNumEquipos];
    CSecondDivision();
    bool ObjetivoCumplido(uint32_t equipo) override;
    int GetNivelObjetivo(uint32_t equipo) override;
};

class CThirdDivision : public CDivisionIng {
public:
    static constexpr int32_t kId = 1006;
    static const uint16_t kEquiposIniciales[kNumEquipos];
    CThirdDivision();
    bool ObjetivoCumplido(uint32_t equipo) override;
    int GetNivelObjetivo(uint32_t equipo) override;
};
