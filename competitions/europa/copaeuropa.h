// CCopaEuropa: the champions' cup (id 5002): two two-leg qualifying rounds, two group stages, two-leg
// quarter-finals and semi-finals and a one-match final, its entrants from the leagues' qualifier
// lists and from the places table of the countries without a league, and its saved record.
#pragma once
#include <cstdint>

#include "competitions/clasificadosporpais.h"
#include "competitions/competicionungrupo.h"
#include "competitions/listaids.h"
#include "competitions/liguilla.h"
#include "competitions/plazaseuropeas.h"
#include "core/fecha.h"
#include "core/partido.h"

class CEquipo;

class CCopaEuropa : public CCompeticionUnGrupo,
                    public CConClasificados,
                    public CConEntrantesEuropa,
                    public CConFinalEuropa {
public:
    static constexpr int32_t kId = 5002;
    static constexpr char kEtiqueta[] = "CEUROPA";  // saved with a zero byte after it
    static constexpr int kNumRondas = 7;
    // Rounds: 0 and 1 qualifying rounds, 2 and 3 group stages, 4 quarter-finals, 5 semi-finals, 6 final.
    static constexpr int kRondaPrevia = 0, kSegundaRonda = 1, kLiguilla1 = 2, kLiguilla2 = 3, kCuartos = 4,
                         kSemifinales = 5, kFinal = 6;
    static constexpr int kFaseEspera = 7;     // waiting for the season
    static constexpr int kFaseTerminada = 8;  // the final played
    static constexpr int kTamEntrantes[kNumRondas] = {28, 32, 32, 16, 8, 4, 2};
    static constexpr int kTamPartidos[kNumRondas] = {28, 32, 96, 48, 8, 4, 1};
    static constexpr int kNumValores = 32;
    static constexpr int kNumJornadas = 6;
    static constexpr int kNumFechas = 21;
    static constexpr uint16_t kEstadioFinal = 201;
    // Notices of the money paid out, and the round notices of this cup.
    static constexpr uint32_t kAvisoInicioLiguilla = 1077;
    static constexpr uint32_t kAvisoCuartos = 1079;
    static constexpr uint32_t kAvisoSemifinal = 1080;

    static const uint16_t kPreviaDefecto[28];
    static const uint16_t kSegundaRondaDefecto[18];
    static const uint16_t kLiguillaDefecto[16];
    static const uint16_t kPaisesPrevia[28];

    // The group schedule: per matchday its two matches as (home, away) places 0..3 of the group.
    static const uint8_t kCalendarioGrupo[kNumJornadas][2][2];

    CCopaEuropa();
    ~CCopaEuropa() override;

    void Reiniciar(uint16_t numeroFichero);
    // Frees the round storage; unless `soloLiberar`, re-creates it empty with the sizes of the rounds.
    bool PrepararRondas(bool soloLiberar);
    bool ElegirParticipantes(bool porDefecto);
    bool CompletarParticipantes();
    int GetFase() const { return m_nFase; }
    // The built-in dates of the season under way (moved past the day of a season change under way).
    void PonerFechas();

    // Phases and play.
    void TerminarPrimeraLiguilla();
    void TerminarSegundaLiguilla();

    // Draws, each acting only on its own phase and date.
    void SortearRondaPrevia(const CNXDate& fecha);
    void AnadirEntrantesSegundaRonda();
    void SortearSegundaRonda(const CNXDate& fecha);
    void SortearLiguilla(const CNXDate& fecha);
    void SortearSegundaLiguilla(const CNXDate& fecha);
    void SortearCuartos(const CNXDate& fecha);
    void SortearSemifinales(const CNXDate& fecha);
    void PrepararFinal(const CNXDate& fecha);
    int GrupoPrimeraLiguilla(uint16_t equipo) const;
    bool SegundaLiguillaValida() const;
    void RepartirSegundaLiguilla();
    // Places a team into one of four groups of four (0 = a free place).
    bool ColocarEnGrupo(uint16_t equipo, uint16_t grupos[4][4], bool restrictivo) const;
    bool ChocaConGrupo(uint16_t equipo, const uint16_t grupo[4], int desde, int hasta) const;

    // Queries of the dates.
    bool EsJornadaLiguilla1(int i, const CNXDate& fecha) const;
    bool EsJornadaLiguilla2(int i, const CNXDate& fecha) const;
    bool JuegaLiguilla1EnFecha(uint16_t equipo, int i, const CNXDate& fecha) const;
    bool JuegaLiguilla1DiaSiguiente(uint16_t equipo, int i, const CNXDate& fecha) const;
    bool JuegaLiguilla2EnFecha(uint16_t equipo, int i, const CNXDate& fecha) const;
    bool JuegaLiguilla2DiaSiguiente(uint16_t equipo, int i, const CNXDate& fecha) const;
    // The date is one of the 21 match dates (the days after the group matchdays are not).
    bool EsFechaDePartido(const CNXDate& fecha) const;

    // Framework interfaces.
    CClasificadosPorPais* GetClasificadosPorPais() override { return &m_Clasificados; }
    // The club plays the first group stage: it enters there, or won its place in the qualifiers.
    bool EnFaseDeGrupos(uint16_t equipo) const
    {
        return equipo && (m_IdsLiguilla.Contiene(equipo) || m_EntrantesRonda[kLiguilla1].Contiene(equipo));
    }
    void AnadirEntrante(int lista, uint16_t equipo) override;
    bool FinalJugada() override { return m_nFase == kFaseTerminada; }

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_NOMBRE
    char* DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    // One pass over the clubs of each round (and of the waiting lists) instead of a club at a time.
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_ENTRANTES
    bool EsCopaInternacional() override;
    KLB_RESPUESTAS_FECHAS
    bool EsPaisExtranjero(uint32_t pais) override;
    bool EstaLista() override;
    KLB_RESPUESTAS_DIA
    int GetRondasSuperadas(uint32_t equipo) override;
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

    // Entrants.
    CListaIds m_IdsPrevia;        // first qualifying round, chosen from the places table
    CListaIds m_IdsSegundaRonda;  // enter in the second qualifying round
    CListaIds m_IdsLiguilla;      // enter in the first group stage
    CLiguilla m_Liguilla1;        // 8 groups of 4
    CLiguilla m_Liguilla2;        // 4 groups of 4
    CClasificadosPorPais m_Clasificados;
    int32_t m_nTitularExtra = 13;  // 14 when the holder was added to the group stage as an extra team
    int32_t m_nFase = kFaseEspera;
    using CCompeticionUnGrupo::m_nCampeon;
    using CCompeticionUnGrupo::m_nNumeroFichero;
    using CCompeticionUnGrupo::m_nSubcampeon;
    uint8_t m_bPreparada = 0;
    // Round storage.
    CListaIds m_EntrantesRonda[kNumRondas];  // 0 a place not yet known (or left empty)
    CLista<uint16_t> m_ValoresLiguilla;      // last tie-break per place of the first group stage
    CLista<CPartido> m_PartidosRonda[kNumRondas];
    CNXDate m_FechasIda[kNumRondas];
    CNXDate m_FechasVuelta[kNumRondas];
    CNXDate m_FechasLiguilla1[kNumJornadas];
    CNXDate m_FechasLiguilla2[kNumJornadas];
    CPlazasEuropeas m_Plazas;
    int32_t m_nEstadoEtapa = 0;   // round of the last date played
    int32_t m_nEstadoJornada = 0;  // its group matchday 1..6, 0 otherwise

private:
    // The record's fields after the stage and the holder's place, for both directions: the
    // participants index, whether the cup is prepared, the entrants, the group stages, the rounds'
    // matches and dates, the champion and runner-up (read into the rounds PrepararRondas sized).
    template <class Paso, class Copa>
    static void CamposRegistro(Paso r, Copa& c);
    bool ProcesarEliminatoria(int r, const CNXDate& fecha, bool preparar);
    bool ProcesarLiguilla(int etapa, const CNXDate& fecha, bool preparar);
    bool ProcesarFinal(const CNXDate& fecha, bool preparar);
    void TerminarLiguilla(int etapa);
    void AnotarPremio(uint16_t equipo, float importe, uint32_t aviso);
    void MostrarSorteo(const char* subtitulo, int ronda, bool grupos);
    void ProgramarGrupos(int etapa, CLiguilla& liguilla);
    void ReflejarVueltas(int r);
    // The previous round has been drawn and every match of it between two clubs played.
    bool RondaTerminada(int r) const;
    bool RondaSorteada(int r) const;
    // Adds a country's qualifiers by the table of the league countries.
    void AnadirClasificadosPais(int pais);
    // A club of the places table for a country (or its fallbacks) that the cup has not entered
    // this season; 0 when none is left.
    uint16_t PlazaNoEntrada(int pais);
    int Estadistica(uint32_t equipo, int tipo) override;
    uint32_t IdActual() const;
    bool TieneCero(int r) const;

    uint8_t m_abPaisesEntrantes[256] = {};  // countries that handed their own entrants this change
};

// The champions' cup's answer to the competition list: idle once its final is played.
bool CopaEuropaTerminada(CCompeticion* pCopa);
