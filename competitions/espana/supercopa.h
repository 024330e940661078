// CSupercopaEspana: the Spanish super cup, one tie of two legs at the start of the season between
// the league champion (at home in the second leg) and the cup winner.
#pragma once
#include <cstdint>

#include "competitions/espana/copaespana.h"
#include "core/fecha.h"
#include "core/partido.h"

class CSupercopaEspana : public CCopaEspana {
public:
    static constexpr int32_t kId = 4000;
    static constexpr char kEtiqueta[] = "SCESP";
    static constexpr uint32_t kAvisoSubcampeon = 1186;

    // The hand-over record of the season change.
    struct CCambioSupercopa {
        uint16_t m_nCampeonLiga = 0;
        uint16_t m_nCampeonCopa = 0;
        uint16_t m_nSubcampeonCopa = 0;
    };

    CSupercopaEspana();
    ~CSupercopaEspana() override;

    void Reiniciar(uint16_t numeroFichero);
    // Releases the two legs; without the release flag creates two fresh ones.
    bool PrepararPartidos(bool liberar);
    bool HayPartidos() const { return m_bPartidos; }
    CPartido& Ida() { return m_aPartidos[0]; }
    CPartido& Vuelta() { return m_aPartidos[1]; }
    // The first-leg home club (the cup winner, or its runner-up when the cup winner is also the
    // champion) and the champion, as the season change picks them.
    static void Emparejar(uint16_t campeonLiga, uint16_t campeonCopa, uint16_t subcampeonCopa, uint16_t& ida,
                          uint16_t& vuelta);

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    char* DescribirFecha(int32_t indice, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_FECHAS
    KLB_RESPUESTAS_DIA

    uint16_t m_nEquipoIda = 0;     // at home in the first leg
    uint16_t m_nEquipoVuelta = 0;  // at home in the second leg (the champion)
    CNXDate m_FechaIda, m_FechaVuelta;
    using CCompeticionUnGrupo::m_nCampeon;
    using CCompeticionUnGrupo::m_nSubcampeon;

private:
    // The record's fields after its tag, for both directions: the two clubs, the two legs, their
    // dates, the champion and the runner-up (a load reads them into its own and takes them whole).
    template <class Paso>
    static void Campos(Paso r, uint16_t& ida, uint16_t& vuelta, CPartido (&partidos)[2], CNXDate& fechaIda,
                       CNXDate& fechaVuelta, uint16_t& campeon, uint16_t& subcampeon);
    void PonerPartidos();
    int Estadistica(uint32_t equipo, int tipo) override;

    CPartido m_aPartidos[2];
    bool m_bPartidos = false;
};
