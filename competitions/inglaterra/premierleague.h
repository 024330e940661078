// CPremierLeague: the top English division, 20 clubs on 38 fixed matchdays; after the league its
// champion, relegated clubs and, once the European and English cups are over, England's places in
// next season's European cups; its season change hands them over and exchanges the relegated
// clubs for the First Division's promoted ones.
#pragma once
#include <cstdint>

#include "competitions/inglaterra/premierbase.h"

class CPremierLeague : public CPremierBase {
public:
    static constexpr int32_t kId = 1003;
    static constexpr int kNumEquipos = 20;
    static const uint16_t kEquiposIniciales[kNumEquipos];

    // The clubs the European places are assigned from: the Champions League winner and the two
    // finalists of each English cup (0 when unknown or absent).
    struct CFinalistas {
        uint16_t m_nCampeonEuropa = 0;
        uint16_t m_nCopaLiga1 = 0, m_nCopaLiga2 = 0;
        uint16_t m_nCopaFA1 = 0, m_nCopaFA2 = 0;
    };

    CPremierLeague();
    // Second construction step: places cleared, the initial entrants, the fixed calendar, weeks.
    bool Iniciar();

    bool TemporadaCerrada() override;
    // The European places from a final table t (n clubs): Champions League, holder, UEFA and
    // Intertoto places.
    void AsignarPlazasEuropeas(const uint16_t* t, int n, const CFinalistas& f);

    uint16_t GetPlazaCampeones(int i) const { return i >= 0 && i < 3 ? m_anCampeones[i] : 0; }
    uint16_t GetPoseedor() const { return m_nPoseedor; }
    uint16_t EquipoPorIndice(int i) const { return i >= 0 && i < 4 ? m_anUEFA[i] : 0; }
    uint16_t GetPlazaIntertoto(int i) const { return i >= 0 && i < 4 ? m_anIntertoto[i] : 0; }
    uint16_t GetDescendido(int i) const { return i >= 0 && i < 3 ? m_anDescendidos[i] : 0; }
    uint16_t GetEntranteCopa() const { return m_nEntranteCopa; }
    bool EsEuropeo(uint32_t equipo) const;
    bool EsDescendido(uint32_t equipo) const;
    bool ObjetivoAceptable(uint32_t equipo);

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const CDescriptorCompeticion& GetDescriptor() const override;
    KLB_RESPUESTAS_REGISTRO
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    const char* GetTextoNivel(int nivel) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    void GetPlazasContinentales(CListaIdsEquipo& lista) override;
    bool ObjetivoFallado(uint32_t equipo) override;
    // A main league: pre-season friendlies, shirt numbers and the season's notices.
    bool EsLigaPrincipal() override { return true; }
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;

private:
    // The record's fields after the base's, for both directions: the places handed on, the cup
    // entrant (its flag read as set only by a 1), the relegated and two reserved bytes.
    template <class Paso>
    void CamposPropios(Paso r);
    void DecidirCampeon(bool preparar);
    void AnotarPlazasChampions();
    void AnotarPlazaCopa(const CNXDate& fecha);
    bool RepartirPlazasEuropeas(const CNXDate& fecha);
    void DecidirDescensos(bool preparar);
    void LimpiarPlazas();
    // A cup of the game that must be over before the places are assigned: true when it is absent
    // or finished, with its winner and runner-up.
    static bool CopaTerminada(int32_t id, const CNXDate& fecha, uint16_t& campeon, uint16_t& subcampeon);

    uint16_t m_anCampeones[3] = {};
    uint16_t m_nPoseedor = 0;
    uint16_t m_nEntranteCopa = 0;
    bool m_bEntranteCopa = false;
    uint16_t m_anUEFA[4] = {};
    uint16_t m_anIntertoto[4] = {};
    uint16_t m_anDescendidos[3] = {};  // the 20th, 19th and 18th
    bool m_bClaves = false;
};
