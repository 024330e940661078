// CCoppaItalia: the Italian national cup (id 3003): 32 clubs in eight groups of four, then five
// two-legged knock-out rounds in which the Serie A clubs enter by their league place, and the
// European qualifier (winner, runner-up or a play-off of the losing semi-finalists).
#pragma once
#include <cstdint>

#include "competitions/competicionungrupo.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/italia/enlaceitalia.h"
#include "competitions/liguilla.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

class CClasificacion;

class CCoppaItalia : public CCompeticionUnGrupo, public CConCopaTerminada {
public:
    static constexpr int32_t kId = 3003;
    static constexpr char kEtiqueta[] = "CITALIA";
    static constexpr int kNumRondas = 6;  // 0 the groups, 1..5 the knock-out rounds
    static constexpr int kFaseTerminada = 6;
    static constexpr int kFaseSinGrupos = 7;
    static constexpr int kNumGrupos = 8;
    static constexpr int32_t kAforoDesempate = 30000;
    static constexpr int kTamEntrantes[kNumRondas] = {32, 16, 16, 8, 4, 2};
    static constexpr int kTamIda[kNumRondas] = {48, 8, 8, 4, 2, 1};
    static const uint16_t kGruposDefecto[32];
    static const uint16_t kSemillas1Defecto[8];
    static const uint16_t kSemillas2Defecto[8];
    static const CNXDate kFechasGrupoBase[3];
    static const CNXDate kFechasIdaBase[kNumRondas];     // rounds 1..5
    static const CNXDate kFechasVueltaBase[kNumRondas];  // rounds 1..5

    // One group of the entrant catalogue that a loaded record may carry.
    struct CCatalogo {
        CLista<uint16_t> m_aIds;
        CLista<uint16_t> m_aValores;
    };

    CCoppaItalia();
    ~CCoppaItalia() override;
    // The reset: lists created again, the dates of the season under way, the default entrants.
    void Reiniciar(uint16_t numeroFichero);
    // A new cup (the reset's and the season change's): no stage played, no decider, the lists
    // created again, the dates of the season under way and these entrants (as PonerEntrantes).
    void Empezar(const uint16_t* grupos, const uint16_t* semillas1, const uint16_t* semillas2);
    // The 32 group clubs in group order, the eight round-1 and the eight round-2 seeds.
    void PonerEntrantes(const uint16_t* grupos, const uint16_t* semillas1, const uint16_t* semillas2);

    int GetFase() const { return m_nFase; }
    bool CopaTerminada() override { return m_nFase == kFaseTerminada; }
    // The stage the page shows: a round whose first legs have no teams yet shows the one before.
    int RondaVisible() const;
    uint16_t GetClasificado() const { return m_nClasificado; }
    CListaIdsEquipo& Entrantes(int ronda) { return m_aEntrantes[ronda]; }
    CLista<CPartido>& Ida(int ronda) { return m_aIda[ronda]; }
    CLista<CPartido>& Vuelta(int ronda) { return m_aVuelta[ronda]; }
    CLista<CNXDate>& FechasIda(int ronda) { return m_aFechasIda[ronda]; }
    CLista<CNXDate>& FechasVuelta(int ronda) { return m_aFechasVuelta[ronda]; }
    const CNXDate& FechaGrupo(int k) const { return m_aFechasGrupo[k]; }
    CLiguilla& Grupos() { return m_Grupos; }
    // The group stage's tie-break values, one per entrant of round 0 in its order.
    const CLista<uint16_t>& SemillasGrupo() const { return m_aSemillasGrupo; }
    CPartido* Desempate() { return m_pDesempate; }
    const CNXDate& FechaDesempate() const { return m_FechaDesempate; }
    // Draw values a loaded record may fix per team (the home order of a tie).
    void PonerValorSorteo(uint16_t equipo, int32_t valor);

    // ---- The steps of a date ----
    void SortearGrupos();
    bool JornadaGrupos(const CNXDate& fecha, bool preparar);
    // Ranks each group (points, points between the two, goals, difference, away goals between the
    // two, seeding value); the winners enter round 1.
    void ClasificarGrupos();
    // The group's order of its four clubs.
    void OrdenGrupo(int g, uint16_t (&orden)[4]);
    bool RondaEliminatoria(int ronda, const CNXDate& fecha, bool preparar);
    bool PasoClasificado(const CNXDate& fecha, bool preparar);
    // The home order of tie i of a round by the draw values.
    void OrdenarCruce(int ronda, int i);
    // The leg of tie i of knock-out round r played on the date (the first leg before the second),
    // null when neither is.
    CPartido* PiernaDeLaFecha(int r, int i, const CNXDate& fecha);
    // Whether leg p of tie i of round r, its clubs not yet placed in it, has a listed club that
    // `busca` picks.
    template <class Busca>
    bool ListaSinColocar(int r, int i, const CPartido& p, Busca busca) const
    {
        return p.m_nLocal == 0 && 2 * i + 1 < m_aEntrantes[r].GetNum() &&
               (busca(m_aEntrantes[r][2 * i]) || busca(m_aEntrantes[r][2 * i + 1]));
    }

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const CDescriptorCompeticion& GetDescriptor() const override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    // One pass over the date's matches, the listed clubs of ties not yet placed and the decider.
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_ENTRANTES
    KLB_RESPUESTAS_FECHAS
    KLB_RESPUESTAS_DIA
    int GetRondasSuperadas(uint32_t equipo) override;
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    // The cup's pictures: the table's entry for its id.
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

protected:
    // Creates every list again at its size (entrants zero, fresh matches, zero dates).
    void CrearListas();
    void PonerFechas();
    void BorrarDesempate();
    // The play-off's ground: a Serie A club's with 30,000 usable seats, neither team's.
    void ElegirSedeDesempate();
    // Sums of a statistic over the team's played matches (0 count, 1 won, 2 drawn, 3 lost, 4 for,
    // 5 against).
    int Estadistica(uint32_t equipo, int tipo) override;
    int32_t ValorSorteo(uint16_t equipo) const;
    // The record's fields for both directions. Before the lists are created: the catalogue, the
    // loose pair and the draw's table, sized as the record says.
    template <class Paso, class Copa>
    static void CamposCatalogo(Paso r, Copa& c);
    // Then, the lists read at the sizes CrearListas gives them: the rounds' entrants and legs, the
    // group stage, the dates, champion, runner-up and qualifier, the play-off and its date.
    template <class Paso, class Copa>
    static void CamposRondas(Paso r, Copa& c);

    CLiguilla m_Grupos;
    CLista<uint16_t> m_aSemillasGrupo;  // one seeding value per group club (all 0)
    int32_t m_nFase = kFaseSinGrupos;
    bool m_bEntrantes = false;
    CCatalogo m_aCatalogo[5];
    uint16_t m_anSueltos[2] = {};
    CListaIdsEquipo m_aEntrantes[kNumRondas];
    CLista<uint16_t> m_aSorteoIds;
    CLista<int32_t> m_aSorteoValores;
    CLista<CPartido> m_aIda[kNumRondas];
    CLista<CPartido> m_aVuelta[kNumRondas];  // rounds 1..5
    CLista<CNXDate> m_aFechasIda[kNumRondas];
    CLista<CNXDate> m_aFechasVuelta[kNumRondas];
    CNXDate m_aFechasGrupo[3];
    uint16_t m_nClasificado = 0;
    CPartido* m_pDesempate = nullptr;
    CNXDate m_FechaDesempate;
    int32_t m_nEstadoFase = 0;
    int32_t m_nEstadoJornada = 0;
};
