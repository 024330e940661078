// CFrance2: the French second division, 20 clubs on a fixed calendar of 38 matchdays, with its
// champion, runner-up and three promoted clubs (deciding matches when the first two or the third
// and fourth are level on points), objectives, saved record and season change.
#pragma once
#include <cstdint>

#include "competitions/francia/francebase.h"

class CFrance2 : public CFranceBase {
public:
    static constexpr int32_t kId = 1011;
    static constexpr char kEtiqueta[] = "FRANCE2";
    static constexpr int kNumEquiposDefecto = 20;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CNXDate kFechaReserva;
    static constexpr int32_t kAforoDesempate = 25000;

    struct CCambioFrance2 : FinTemporada::CRelevoDivisiones<3> {};  // the order at the last matchday

    CFrance2();
    void Iniciar(uint16_t numeroFichero);

    bool TemporadaTerminada() override;
    bool DecidirCampeon(const CNXDate& fecha, bool preparar);
    bool DecidirAscensos(const CNXDate& fecha, bool preparar);
    bool ObjetivoAceptable(uint32_t equipo) override;
    void GetAscendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) override;

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;

protected:
    CFranceBase* CrearVacia() const override;
    bool DecidirFinTemporada(const CNXDate& fecha, bool preparar) override;
    void CamposPropios(CEscrituraCompeticion r) const override;
    void CamposPropios(CLecturaCompeticion r) override;
    // The list of those fields, for both directions.
    template <class Paso, class Division>
    static void CamposDivision(Paso r, Division& d);

    uint16_t m_anAscendidos[3] = {};
};
