// CSerieB: the Italian second division, 20 clubs on a fixed calendar of 38 matchdays, with its
// champion, four promoted and four relegated clubs (one-match deciders when places are level on
// points), objectives, saved record and the exchange of clubs with Serie A and Serie C1.
#pragma once
#include <cstdint>

#include "competitions/italia/serienacional.h"

class CSerieB : public CSerieNacional {
public:
    static constexpr int32_t kId = 1008;
    static constexpr char kEtiqueta[] = "SERIEB";
    static constexpr int kNumEquiposDefecto = 20;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CNXDate kFechaReservaBase;
    static constexpr int32_t kAforoDesempate = 25000;
    static constexpr int kDesempateCampeon = 0;
    static constexpr int kDesempateAscenso = 1;
    static constexpr int kDesempateDescenso = 2;

    // The record that carries the exchange of clubs between the two passes of the season change.
    struct CIntercambioDivisiones {
        CListaIdsEquipo m_aEquipos;  // the final order, edited into next season's list
        uint16_t m_anDescendidosA[4] = {};
        uint16_t m_anDescendidos[4] = {};
        uint16_t m_anAscendidos[4] = {};
        uint16_t m_anAscendidosC1[4] = {};  // group A's two, then group B's two
        bool m_bConSerieA = false;
        bool m_bConSerieC1 = false;
    };

    CSerieB();
    ~CSerieB() override;
    // The reset: teams and fixtures of the season 2000/01, every season-end field cleared.
    void Iniciar(uint16_t numeroFichero);

    // ---- Season end ----
    bool TemporadaTerminada() override;
    bool DecidirCampeon(const CNXDate& fecha, bool preparar);
    bool DecidirAscenso(const CNXDate& fecha, bool preparar);
    bool DecidirDescenso(const CNXDate& fecha, bool preparar);
    bool ObjetivoAceptable(uint32_t equipo) override;
    uint16_t GetAscendido(int i) const { return i >= 0 && i < 4 ? m_anAscendidos[i] : 0; }
    uint16_t GetDescendido(int i) const { return i >= 0 && i < 4 ? m_anDescendidos[i] : 0; }
    int GetEstadoDesempate() const { return m_nEstadoDesempate; }
    void GetAscendidosSerie(uint16_t (&equipos)[4]) override;

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    const char* GetTextoNivel(int nivel) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;

    // Next season's list from the record (the two edits of the second pass); false when the record
    // cannot give a list of the same length.
    static bool ListaNueva(const CIntercambioDivisiones& r, CListaIdsEquipo& lista);

protected:
    const char* Etiqueta() const override { return kEtiqueta; }
    const char* Prefijo() const override { return "SERIB"; }
    CSerieXBase* CrearVacia() const override;
    void CamposPropios(CEscrituraCompeticion r) const override;
    void CamposPropios(CLecturaCompeticion r) override;
    // The list of those fields, for both directions.
    template <class Paso, class Division>
    static void CamposDivision(Paso r, Division& d);
    // The day's decider state: 1 for the promotion decider, 3 for the title's or relegation's.
    int EstadoDesempate(int desempate) const override { return desempate == kDesempateAscenso ? 1 : 3; }

    void LimpiarFinTemporada();
    bool EsAscendido(uint32_t equipo) const;
    static bool ConSerieC1();

    uint16_t m_anAscendidos[4] = {};
};
