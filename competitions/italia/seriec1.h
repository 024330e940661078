// CSerieC1: the Italian third division, two groups of 18 clubs (CGrupoSerieC1, each a league of the
// Italian base with a generated calendar) whose champions go up at once and whose second to fifth
// play a two-legged promotion play-off and a one-match final at a neutral ground for the second
// place up; each group takes two of Serie B's relegated clubs.
#pragma once
#include <cstdint>

#include "competitions/competiciongrupos.h"
#include "competitions/italia/seriexbase.h"

class CGrupoSerieC1 : public CSerieXBase {
public:
    static constexpr char kEtiqueta[] = "SERIEC1X";
    static constexpr int kNumEquipos = 18;
    static constexpr int32_t kAforoFinal = 10000;
    // The play-off matches: tie 1 (fifth against second), tie 2 (fourth against third), the final.
    enum { kIda1 = 0, kVuelta1 = 1, kIda2 = 2, kVuelta2 = 3, kFinal = 4, kNumPromocion = 5 };

    // The record a group carries between the two passes of its season change.
    struct CIntercambioGrupo {
        CListaIdsEquipo m_aEquipos;  // the final order, edited into next season's list
        uint16_t m_anAscendidos[2] = {};
    };

    CGrupoSerieC1();
    ~CGrupoSerieC1() override;
    // The reset with the update-file number; with names, the teams and the generated calendar too.
    void Iniciar(const char* nombre, const char* nombreCorto, uint16_t numeroFichero, const uint16_t* equipos);
    // The calendar of the team list: matchday 0 pairs the list in twos, each next matchday turns the
    // previous one; the second half replays the first the other way round.
    void GenerarCalendario();

    // 0 no play-off, 1 drawn up, 2 finalists known, 3 final played.
    int EstadoPlayOff() const;
    bool JugarPromocion(const CNXDate& fecha, bool preparar);
    void FijarCincoPrimeros();
    // The final's ground: a club of the group with 10,000 usable seats that is neither finalist's.
    void ElegirSedeFinal();

    uint16_t GetAscendido(int i) const { return i >= 0 && i < 2 ? m_anAscendidos[i] : 0; }
    uint16_t GetEntrante(int i) const { return i >= 0 && i < 2 ? m_anEntrantes[i] : 0; }
    void SetEntrantes(uint16_t a, uint16_t b)
    {
        m_anEntrantes[0] = a;
        m_anEntrantes[1] = b;
    }
    uint16_t GetCincoPrimeros(int i) const { return i >= 0 && i < 5 ? m_anCincoPrimeros[i] : 0; }
    CPartido& Promocion(int i) { return m_aPromocion[i]; }
    const CNXDate& GetFechaIda() const { return m_FechaIda; }
    const CNXDate& GetFechaVuelta() const { return m_FechaVuelta; }
    const CNXDate& GetFechaFinal() const { return m_FechaFinal; }
    // The play-off and the top five are settled (the incoming clubs aside).
    bool PromocionTerminada() const;

    bool TemporadaTerminada() override;
    bool ObjetivoAceptable(uint32_t equipo) override;

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* GetNombre(char* buffer, int tam) override;
    char* GetNombreCorto(char* buffer, int tam) override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    KLB_RESPUESTAS_PARTIDOS
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    int GetLimiteExtranjerosPlantilla() override;
    const char* GetTextoLimitePlantilla() override;
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    const char* GetTextoNivel(int nivel) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    bool EsLiga(int grupo) override;

protected:
    const char* Etiqueta() const override { return kEtiqueta; }
    const char* Prefijo() const override { return "SERIA"; }
    CSerieXBase* CrearVacia() const override;

    void LimpiarPromocion();
    // The play-off match of the team on a play-off date; null when none.
    CPartido* PartidoPromocion(const CNXDate& fecha, uint32_t equipo);
    static uint16_t GanadorDe(const CPartido& p);
    // The saved record's fields, for both directions (CEscrituraCompeticion, CLecturaCompeticion).
    template <class Paso>
    void CamposRegistro(Paso r);

    char m_szNombre[256] = {};
    char m_szNombreCorto[256] = {};
    uint16_t m_anAscendidos[2] = {};
    uint16_t m_anEntrantes[2] = {};
    uint16_t m_anCincoPrimeros[5] = {};
    CPartido m_aPromocion[kNumPromocion];
    CNXDate m_FechaIda, m_FechaVuelta, m_FechaFinal;
};

class CSerieC1 : public CCompeticionGrupos {
public:
    static constexpr int32_t kId = 1009;
    static const uint16_t kEquiposGrupoA[CGrupoSerieC1::kNumEquipos];
    static const uint16_t kEquiposGrupoB[CGrupoSerieC1::kNumEquipos];

    CSerieC1();
    ~CSerieC1() override;
    void Iniciar(uint16_t numeroFichero);
    // Destroys the groups; without the release flag two reset groups are created.
    bool CrearGrupos(bool liberar);

    CGrupoSerieC1* Grupo(int g) const { return dynamic_cast<CGrupoSerieC1*>(GetMiembro(g)); }
    uint16_t GetAscendidoGrupo(int g, int i) const;

    const CDescriptorCompeticion& GetDescriptor() const override;
    // Group A's record, then group B's; a failure sets the stream back to where they began.
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    uint16_t SetNumeroFichero(uint16_t numero) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    bool PrepararFecha(const CNXDate& fecha) override;
    // Past the groups' last date once both play-offs are over and, with Serie B in the game, the
    // incoming clubs are known.
    bool TerminadaEn(const CNXDate& fecha) override;
};
