// CSupercopaInglesa: the Charity Shield, one match on a neutral ground at the start of the season
// between the league champion (its runner-up when the champion also won the FA Cup) and the FA
// Cup winner, decided on the day.
#pragma once
#include <cstdint>

#include "competitions/competicionungrupo.h"
#include "core/fecha.h"
#include "core/partido.h"

class CSupercopaInglesa : public CCompeticionUnGrupo {
public:
    static constexpr int32_t kId = 4001;
    static constexpr uint16_t kEstadio = 9956;
    static constexpr uint16_t kLocalDefecto = 303;
    static constexpr uint16_t kVisitanteDefecto = 312;

    // The hand-over record of the season change.
    struct CCambioCharity {
        uint16_t m_nPrimero = 0, m_nSegundo = 0;  // the league's first two
        uint16_t m_nCampeonCopa = 0;
    };

    CSupercopaInglesa();
    ~CSupercopaInglesa() override;
    void Reiniciar(uint16_t numeroFichero);
    // Releases the match; without the release flag creates a fresh one.
    bool PrepararPartidos(bool liberar);
    bool HayPartido() const { return m_bPartido; }
    CPartido& Partido() { return m_Partido; }
    const CNXDate& Fecha() const { return m_Fecha; }
    // The league side: the champion, or the runner-up when the champion won the cup too.
    static uint16_t EquipoLiga(uint16_t primero, uint16_t segundo, uint16_t campeonCopa);

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* DescribirFecha(int32_t indice, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_FECHAS
    int GetLimiteExtranjerosPlantilla() override;
    KLB_RESPUESTAS_DIA
    // 0 for the winner once the match is played, 1 otherwise.
    int GetNivelObjetivo(uint32_t equipo) override;
    KLB_RESPUESTAS_CIFRAS
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t rojas) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

    using CCompeticionUnGrupo::m_nNumeroFichero;
    uint16_t m_nEquipoLocal = 0;      // the league side
    uint16_t m_nEquipoVisitante = 0;  // the FA Cup winner

private:
    void PonerPartido();
    // The match's result for the team: 1 won, 0 drawn, -1 lost; -2 when not counted.
    int ResultadoDe(uint32_t equipo) const;

    bool m_bPartido = false;
    CPartido m_Partido;
    CNXDate m_Fecha;
};
