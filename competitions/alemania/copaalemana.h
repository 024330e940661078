// CCopaAlemana: the German national cup (id 3005): 32 clubs chosen from the first division, the
// second division and the other German clubs, five single-match rounds (the first paired in the
// order of choice, the others drawn with a random home side, the final at a fixed stadium), the
// cup's European place with the beaten semi-finalists' decider, its dates, names and pictures.
#pragma once
#include <cstdint>

#include "competitions/copanacional.h"

class CCopaAlemana : public CCopaNacional {
public:
    static constexpr int32_t kId = 3005;
    static constexpr char kEtiqueta[] = "CBUNDES";
    static constexpr uint16_t kEstadioFinal = 421;
    static constexpr int kMinimoClubes = 16;    // clubs of the three lists for a valid cup
    static constexpr int kLimiteAlineacion = 6;
    static const uint16_t kPrimeraDefecto[19];  // zero-terminated
    static const uint16_t kSegundaDefecto[19];
    static const CNXDate kFechasRondas[kNumRondas];

    CCopaAlemana();

    // ---- What the family asks of a country's cup ----
    const char* Etiqueta() const override { return kEtiqueta; }
    const char* Prefijo() const override { return "CFRAN"; }
    int32_t IdPrimera() const override { return 1012; }
    int32_t IdSegunda() const override { return 1013; }
    int Pais() const override { return 2; }
    CNXDate FechaRondaBase(int ronda) const override;
    uint16_t EstadioFinal() const override { return kEstadioFinal; }
    const char* NombreRonda(int ronda) const override;
    const uint16_t* PrimeraDefecto() const override { return kPrimeraDefecto; }
    const uint16_t* SegundaDefecto() const override { return kSegundaDefecto; }
    // The German pots leave out the clubs a pot refuses.
    bool FiltraBombos() const override { return true; }
    CCopaNacional* CrearVacia() const override;

    // ---- Entrants and draws ----
    // Chooses the 32 entrants: shares of list A (13 to 17 of 18), list B (9 to 13 of 18) and German
    // clubs of neither list nor `excluidos`; false (cup invalid) when B is empty, the three lists
    // hold fewer than 16 clubs or fewer than 32 could be chosen.
    bool ElegirParticipantes(const CBombo& primera, const CBombo& segunda, const CBombo& excluidos) override;
    // The first round in the order of choice, a missing human-managed club of the two divisions
    // brought in for a computer entrant.
    void SortearPrimeraRonda(const CNXDate& fecha) override;
    // The cup's European place; true when the beaten semi-finalists' decider was played.
    bool DecidirPlazaEuropea(const CNXDate& fecha, bool preparar) override;

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const CDescriptorCompeticion& GetDescriptor() const override;
    int GetLimiteExtranjerosPlantilla() override { return 0xFFFF; }
    const char* GetTextoLimitePlantilla() override;
    int GetLimiteExtranjerosAlineacion() override { return kLimiteAlineacion; }
    const char* GetTextoLimiteAlineacion() override;
    // A sending-off records code 7 (value 2), an injury code 2 (value 2) in the cup.
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

protected:
    const uint32_t* BitsRondas() const override;
    // Rounds 2 to 4 and the final (at the fixed stadium) with a random home side.
    void EmparejarRondaSorteada(int ronda, bool final) override;
};
