// CBundes3A and CBundes3B: the north (19 clubs, one resting on every matchday) and south (18 clubs)
// groups of the German third division on fixed calendars, each with its promoted pair, its champion
// (a decider when the first two finish level on points), objectives, saved record and the exchange
// of clubs with the second division. CBundes3 holds what both groups do alike.
#pragma once
#include <cstdint>

#include "competitions/alemania/bundesinferior.h"
#include "competitions/alemania/calendariosalemania.h"

class CBundes3 : public CBundesInferior {
public:
    static const CNXDate kFechaReserva;
    static constexpr int32_t kAforoDesempate = 25000;

    // What tells the two groups apart.
    struct CDatosGrupo {
        int32_t m_nId;
        const char* m_szEtiqueta;   // 8 letters
        const char* const* m_ppNombre;       // the name texts of the language tables
        const char* const* m_ppNombreCorto;
        int m_nEquipos;
        const uint16_t* m_pEquipos;
        const CPartidoFijoAle* m_pCalendario;  // m_nEquipos clubs' double round robin
        int m_nCalendario;
        // The places of the second division's relegated clubs (0 = 18th .. 3 = 15th) that replace
        // the group's first and second promoted club.
        int m_anEntrantes[2];
    };

    // What the first pass of the season change gathers.
    struct CIntercambioGrupo {
        CListaIdsEquipo m_aEquipos;          // the group's order at the last matchday
        uint16_t m_anDeArriba[4] = {};       // the second division's relegated: 18th .. 15th
        uint16_t m_anAscendidos[2] = {};     // the group's promoted pair
    };

    explicit CBundes3(const CDatosGrupo& datos);
    // The reset: teams and fixtures of the season 2000/01, promoted pair and deciders cleared.
    void Iniciar(uint16_t numeroFichero);

    // Both promoted clubs known.
    bool TemporadaTerminada() override;
    bool DecidirCampeon(const CNXDate& fecha, bool preparar);
    bool FijarAscendidos();
    // The promoted club i (0 the first of the table, 1 the second; 0 while not settled).
    uint16_t GetAscendidoGrupo(int i) const { return i >= 0 && i < 2 ? m_anAscendidos[i] : 0; }
    const CDatosGrupo& Datos() const { return m_Datos; }

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    bool ObjetivoAceptable(uint32_t equipo) override;
    const char* GetTextoNivel(int nivel) override;

protected:
    void CamposPropios(CEscrituraCompeticion r) const override;
    void CamposPropios(CLecturaCompeticion r) override;
    // The list of those fields, for both directions.
    template <class Paso, class Division>
    static void CamposDivision(Paso r, Division& d);
    const char* Etiqueta() const override { return m_Datos.m_szEtiqueta; }
    int LetrasEtiqueta() const override;
    const char* Prefijo() const override { return "FRAN2"; }

    uint16_t m_anAscendidos[2] = {};

private:
    bool EsAscendido(uint32_t equipo) const;
    bool TablaFinal(CListaIdsEquipo& t);
    // The board's objective of a level, the levels above it tried when it fails.
    bool CumpleNivel(int nivel, int posicion, bool cerrada, uint32_t equipo) const;

    const CDatosGrupo& m_Datos;
};

class CBundes3A : public CBundes3 {
public:
    static constexpr int32_t kId = 1016;
    static constexpr char kEtiqueta[] = "BUNDES3A";
    static constexpr int kNumEquiposDefecto = 19;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CDatosGrupo kDatos;
    CBundes3A();

protected:
    CBundesBase* CrearVacia() const override;
};

class CBundes3B : public CBundes3 {
public:
    static constexpr int32_t kId = 1017;
    static constexpr char kEtiqueta[] = "BUNDES3B";
    static constexpr int kNumEquiposDefecto = 18;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CDatosGrupo kDatos;
    CBundes3B();

protected:
    CBundesBase* CrearVacia() const override;
};
