// CLiga3A: the Spanish third division, 342 clubs in seventeen regional groups of 19 to 22 on
// 42 fixed matchdays; then the first four of every group meet in seventeen promotion groups of
// four, whose winners go up to the second division B unless they are tied to a club that stays
// above (a reserve side cannot play in its parent club's division).
#pragma once
#include <cstdint>

#include "competitions/espana/ligagrupos.h"

class CLiga3A : public CLigaGruposEsp {
public:
    static constexpr int32_t kId = 1026;
    static constexpr char kEtiqueta[] = "LIGA3A";
    static constexpr int kNumGrupos = 17;
    static constexpr int kMaxEquiposGrupo = 22;
    static constexpr int kNumFechas = 42;
    // The saved shape of a promotion table (only six matchdays of two matches are used).
    static constexpr int kJornadasTablaAscenso = 34;
    static constexpr int kPartidosTablaAscenso = 8;
    static constexpr int kNumValores = 5;

    static const CNXDate kFechas[kNumFechas];
    static const uint16_t kTamGrupos[kNumGrupos];
    // The built-in groups: 17 rows of 22 slots (0 past the group's size).
    static const uint16_t (*EquiposDefecto())[kMaxEquiposGrupo];
    // The blocks of league groups whose top four are spread over promotion groups.
    static const int kBloquesAscenso[5][4];

    // The hand-over record of the season change: each group's final order, with the promoted
    // clubs already exchanged for the clubs the second division B sends down.
    struct CCambioLiga3A {
        uint16_t m_anGrupos[kNumGrupos][kMaxEquiposGrupo] = {};
    };

    CLiga3A();
    // Creation's set-up: the built-in groups, fresh tie-break numbers, the built-in dates.
    void Iniciar(uint16_t numeroFichero);
    // Sets every group from its size and its row of 22 slots; false when a group refuses.
    bool PonerEquipos(const uint16_t* tamanos, const uint16_t (*filas)[kMaxEquiposGrupo]);
    // Spreads the top four of a block's league groups over the block's promotion groups.
    void RepartirGruposAscenso(const int bloque[4], const uint16_t (*primeros)[4]);
    uint16_t Valor(int i) const { return i >= 0 && i < kNumValores ? m_anValores[i] : 0; }

    bool TemporadaDecidida() const override;
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    char* DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    const char* GetTextoLimitePlantilla() override;
    const char* GetTextoNivel(int nivel) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    // After the last promotion date, once the promoted clubs are known (at once without the
    // divisions above).
    bool TerminadaEn(const CNXDate& fecha) override;

private:
    // The record's fields after its tag and flag (GuardarDivision), for both directions: the groups'
    // sizes and the words derived from them (read, checked against each other and the bytes left
    // before anything is sized), the league part, the stored group sizes, the promotion part and
    // the values.
    template <class Paso>
    void Campos(Paso r);
    void CamposTrasCabecera(CEscrituraCompeticion r) override;
    void CamposTrasCabecera(CLecturaCompeticion r) override;
    void FormarAscenso() override;
    void DecidirAscendidos();

    uint16_t m_anTamGrupos[kNumGrupos] = {};
    uint16_t m_anValores[kNumValores] = {};
    uint16_t m_anCeros[kNumValores] = {};
};
