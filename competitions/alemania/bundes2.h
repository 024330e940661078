// CBundes2: the German second division, 18 clubs on a fixed calendar of 34 matchdays, with its
// champion, three promoted and four relegated clubs (deciders when the first two or the third and
// fourth finish level on points), objectives, saved record and the exchange of clubs with the first
// division and both third-division groups.
#pragma once
#include <cstdint>

#include "competitions/alemania/bundesinferior.h"

class CBundes2 : public CBundesInferior {
public:
    static constexpr int32_t kId = 1013;
    static constexpr char kEtiqueta[] = "BUNDES2";
    static constexpr int kNumEquiposDefecto = 18;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CNXDate kFechaReserva;
    static constexpr int32_t kAforoDesempate = 25000;

    // What the first pass of the season change gathers from the other German divisions.
    struct CIntercambioDivisiones {
        CListaIdsEquipo m_aEquipos;          // this division's order at the last matchday
        uint16_t m_anDeArriba[3] = {};       // the first division's relegated: 18th, 17th, third
        uint16_t m_anAscendidos[3] = {};     // this division's promoted
        uint16_t m_anDescendidos[4] = {};    // this division's relegated: 18th, 17th, 16th, 15th
        uint16_t m_anNorte[2] = {};          // the north group's promoted pair, winner first
        uint16_t m_anSur[2] = {};            // the south group's promoted pair
        bool m_bGrupos = false;              // both groups are played
    };

    CBundes2();
    // The reset: teams and fixtures of the season 2000/01, every season-end field cleared.
    void Iniciar(uint16_t numeroFichero);

    // Champion, runner-up, the three promoted and the four relegated clubs all known.
    bool TemporadaTerminada() override;
    bool DecidirCampeon(const CNXDate& fecha, bool preparar);
    bool DecidirAscensos(const CNXDate& fecha, bool preparar);
    bool FijarDescendidos();
    void GetAscendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) override;
    // The four relegated clubs: 18th, 17th, 16th and 15th (0 while not settled).
    void GetDescendidosDivision(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d) const;

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const CDescriptorCompeticion& GetDescriptor() const override;
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    bool ObjetivoAceptable(uint32_t equipo) override;
    const char* GetTextoNivel(int nivel) override;

protected:
    void CamposPropios(CEscrituraCompeticion r) const override;
    void CamposPropios(CLecturaCompeticion r) override;
    // The list of those fields, for both directions.
    template <class Paso, class Division>
    static void CamposDivision(Paso r, Division& d);
    const char* Etiqueta() const override { return kEtiqueta; }
    const char* Prefijo() const override { return "FRAN2"; }
    CBundesBase* CrearVacia() const override;

    uint16_t m_anAscendidos[3] = {};
    uint16_t m_anDescendidos[4] = {};

private:
    // The final table when the calendar is complete and every list holds every team.
    bool TablaFinal(CListaIdsEquipo& t);
    // The new team list of the season change from what the first pass gathered.
    static void NuevaLista(const CIntercambioDivisiones& r, CListaIdsEquipo& lista);
    void FechasIniciales(CLista<CNXDate>& fechas) const;
};
