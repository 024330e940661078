// CBundes1: the German first division, 18 clubs on a fixed calendar of 34 matchdays, with the
// fields of its season's settlement (places, relegated clubs, super-cup places, deciders), its
// identity, update file and saved record.
#pragma once
#include <cstdint>

#include "competitions/alemania/bundesbase.h"

class CBundes1 : public CBundesBase {
public:
    static constexpr int32_t kId = 1012;
    static constexpr char kEtiqueta[] = "BUNDES1";
    static constexpr int kNumEquiposDefecto = 18;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CNXDate kFechaReserva;
    static constexpr int32_t kAforoDesempate = 40000;
    static constexpr int kLimiteAlineacion = 6;

    CBundes1();
    // The reset: teams and fixtures of the season 2000/01, every season-end field cleared but the
    // Intertoto places.
    void Iniciar(uint16_t numeroFichero);

    // Whether the season is settled: champion, runner-up, the first two Champions League places,
    // the UEFA places, the relegated clubs and the super-cup places all known.
    bool TemporadaTerminada() override;
    bool ObjetivoAceptable(uint32_t equipo) override;

    uint16_t GetPlazaCampeones(int i) override { return i >= 0 && i < 4 ? m_anCampeones[i] : 0; }
    void GetDescendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) override;

    // ---- Root answers ----
    const CDescriptorCompeticion& GetDescriptor() const override;
    char* GetNombre(char* buffer, int tam) override;
    const char* GetTextoNombre() override;
    char* GetNombreCorto(char* buffer, int tam) override;
    const char* GetTextoNombreCorto() override;
    int GetLimiteExtranjerosPlantilla() override { return 0xFFFF; }
    const char* GetTextoLimitePlantilla() override;
    int GetLimiteExtranjerosAlineacion() override { return kLimiteAlineacion; }
    const char* GetTextoLimiteAlineacion() override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    // Until the German exchange of clubs is in place the second pass starts the same division anew.
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const char* GetTextoNivelObjetivo(int nivel) override;
    const char* GetTextoNivel(int nivel) override;

protected:
    const char* Etiqueta() const override { return kEtiqueta; }
    const char* Prefijo() const override { return "FRAN1"; }
    CBundesBase* CrearVacia() const override;
    // The decider of the last super-cup place stays across the release of the season data.
    bool ConservaDesempate(int i) const override { return i == 3; }

    uint16_t m_anCampeones[4] = {};     // Champions League places
    uint16_t m_nCampeonEuropa = 0;      // a German Champions League winner outside the first four
    uint16_t m_anUEFA[3] = {};
    uint16_t m_anIntertoto[4] = {};
    uint16_t m_anDescendidos[3] = {};
    uint16_t m_anSupercopa[6] = {};
    bool m_bDecidida = false;           // champion and runner-up known
    int32_t m_nEtapaFinal = 0;          // 3 once champion and runner-up are known

private:
    void LimpiarFinTemporada();
};
