// CLigaArgentina: the Argentine first division, 20 clubs playing two separate championships a
// season (Apertura and Clausura, each with its table, champion and title play-off or mini-league),
// the relegation average over three seasons, the choice of the South American cup's Argentine
// entrants, the saved record and the update file.
#pragma once
#include <cstdint>
#include <vector>

#include "competitions/argentina/reglasargentina.h"
#include "competitions/bombo.h"
#include "competitions/clasificacion.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/ligabase.h"

class CLigaArgentina : public CConReglasArgentina<CLigaBase> {
public:
    static constexpr int32_t kId = 1014;
    static constexpr char kEtiqueta[] = "LIGA1A";
    static constexpr int kNumEquiposDefecto = 20;
    static constexpr int kJornadas = 38;
    static constexpr int kJornadasMitad = 19;
    static constexpr int kNumHistorial = 54;
    static constexpr uint16_t kEstadioDesempate = 1014;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CNXDate kFechasDefecto[kJornadas];
    static const CNXDate kFechaDesempateDefecto;
    static const CHistorialPromedio kHistorialDefecto[kNumHistorial];
    // The fixed fixtures of the first half before a game starts: 19 matchdays of 10 (home, away).
    static const uint16_t kParejasDefecto[kJornadasMitad][10][2];

    // One half (Apertura or Clausura): its placings and what settles a level top.
    struct CTorneo {
        uint16_t m_nCampeon = 0, m_nSegundo = 0, m_nTercero = 0;
        CLista<CPartido> m_aLiguilla;   // title mini-league matches
        CLista<CNXDate> m_aFechasLiguilla;
        CLista<uint16_t> m_aEmpatados;  // mini-league teams
        CPartido* m_pFinal = nullptr;   // title play-off (owned)
        CNXDate m_FechaFinal;
        bool Abierto() const { return !m_nCampeon || !m_nSegundo || !m_nTercero; }
    };

    CLigaArgentina();
    ~CLigaArgentina() override;

    // ---- Set-up ----
    void Reiniciar(uint16_t numeroFichero);
    // Sets the team list (n even, not 0) and the cup-place play-off's teams; false when refused.
    bool PonerEquiposArg(int n, const uint16_t* ids, uint16_t localDesempate, uint16_t visitanteDesempate);
    bool PrepararTemporada(bool liberar) override;
    // The calendar of a new game: the team list paired in twos as the first matchday, the round
    // robin from there, the second half mirrored.
    bool GenerarCalendarioDesdeEquipos();
    bool EquiposPuestos() const { return m_bEquipos; }

    // ---- Calendar and tables ----
    CNXDate GetFechaJornadaArg(int indice) const;
    int UltimaJornadaJugada() const;
    int JornadaDeFecha(const CNXDate& fecha) const;
    // The table of the half of matchday n, over its fully played matchdays up to n.
    void OrdenClasificacion(CListaIdsEquipo& orden, int jornada);
    // Points of a team in its half before matchday n.
    int ClasificacionHastaJornada(uint32_t equipo, int jornada);
    // The 20 teams by relegation average over the matches of matchdays 0..n-1, best first.
    void OrdenPromedios(CListaIdsEquipo& orden, int numJornadas);
    float Promedio(uint32_t equipo);
    // The promotion exchange: the list reordered by average, then the clubs going out replaced by
    // a, b, c and d (a zero keeps the club there). `salientes` names those clubs (the play-off's
    // two, then the two gone straight down), whose places take a to d in the list's order; without
    // it, or when the list does not hold all four, the last four places do.
    void IntercambiarEquipos(uint16_t a, uint16_t b, uint16_t c, uint16_t d, const uint16_t* salientes = nullptr);
    // Shifts the history one season on: last season's counts from the fully played calendar.
    void ActualizarHistorial(CListaIdsEquipo& lista, int ultimaJornada);
    const CHistorialPromedio* Historial() const { return m_aHistorial; }
    int PosicionEquipo(uint32_t equipo);
    int PosicionPromedio(uint32_t equipo);

    // ---- The promotion tournament's block ----
    void PonerDescendidos(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
    void GetDescendidosEn(uint16_t out[4]) const;
    void PonerAscienden(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
    void PonerDescienden(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
    const uint16_t* GetAscienden() const { return m_anAscienden; }
    const uint16_t* GetDescienden() const { return m_anDescienden; }
    void PonerCampeonB(uint16_t equipo) { m_nCampeonB = equipo; }
    void GetClasificados(CListaIdsEquipo& a, CListaIdsEquipo& b) const;

    // ---- Season ----
    bool CerrarTorneo(const CNXDate& fecha, CTorneo& t, int s, int e, bool preparar);
    bool TemporadaCerrada();
    // The four entrants of the South American cup from both halves' placings.
    void ElegirClasificados();
    const CTorneo& Apertura() const { return m_Apertura; }
    const CTorneo& Clausura() const { return m_Clausura; }
    CTorneo& Apertura() { return m_Apertura; }
    CTorneo& Clausura() { return m_Clausura; }
    CPartido* GetDesempateCopa() { return m_pDesempate; }
    // The cup-place play-off record (owned by the league) and its date.
    CPartido*& DesempateCopa() { return m_pDesempate; }
    CNXDate& FechaDesempateCopa() { return m_FechaDesempate; }
    // The first Wednesday or Sunday after the date.
    static CNXDate MiercolesODomingo(const CNXDate& fecha);

    // ---- Root answers ----
    bool CambioTemporada(int32_t nFecha, bool bPrimeraPasada, void** ppTraspaso) override;
    const CDescriptorCompeticion& GetDescriptor() const override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    KLB_RESPUESTAS_PARTIDOS
    // One pass over the date's matchday, title play-offs and mini-league matches and the cup-place
    // play-off.
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    KLB_RESPUESTAS_FECHAS
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    int GetPosicion(uint32_t equipo) override;
    int GetPosicionPromedio(uint32_t equipo) override;
    int GetPosicionEnJornada(uint32_t equipo, int jornada) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    void GetPlazasContinentales(CListaIdsEquipo& lista) override;
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    bool ObjetivoAceptable(uint32_t equipo) override;
    const char* GetTextoNivel(int nivel) override;
    int GetNumJornadas(int grupo) override;
    void GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada) override;
    int GetPuntosEnJornada(int grupo, uint32_t equipo, int jornada) override;
    CNXDate& GetFechaJornada(int grupo, CNXDate& fecha, int jornada) override;
    int GetJornadaDeFecha(int grupo, const CNXDate& fecha) override;
    KLB_RESPUESTAS_SANCIONES
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    // The end-of-season page exists only once the season is closed.
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;
    const CImagenesCompeticion* Imagenes() const override { return ImagenesCompeticion(GetId()); }
    const char* GetImagenCampeon(int grupo) override;

    int32_t JornadaActual() const { return m_nJornadaActual; }

protected:
    const char* EtiquetaBase() const override { return kEtiqueta; }

private:
    // Copies the matchday dates onto every match record of their matchday.
    void SincronizarFechas();
    // The season's first (or, with `ultima`, last) date: the matchdays' widened by the tournaments'
    // finals, their tie-break groups' dates and the decider.
    CNXDate& FechaExtrema(CNXDate& fecha, bool ultima);
    // The matches of the fully played matchdays among [desde, hasta]; all matches with `todos`.
    int ReunirPartidos(CLista<CPartido*>& lista, int desde, int hasta, bool soloCompletas);
    void Liguilla(CTorneo& t, const CListaIdsEquipo& tabla, const CClasificacion& c, const CNXDate& fecha);
    void OrdenLiguilla(CTorneo& t, int s, int e, CListaIdsEquipo& orden);
    void LiberarTorneo(CTorneo& t);
    bool EsFechaTorneo(const CTorneo& t, const CNXDate& fecha) const;
    CPartido* PartidoTorneoEn(CTorneo& t, const CNXDate& fecha, uint32_t equipo);
    // The saved record's fields, for both directions (CEscrituraCompeticion, CLecturaCompeticion).
    template <class Paso>
    void CamposRegistro(Paso r);
    template <class Paso>
    void CamposTorneo(Paso r, CTorneo& t);
    bool EsCampeon(uint32_t equipo) const;
    bool EsDescendido(uint32_t equipo) const;

    bool m_bEquipos = false;
    CNXDate m_aFechasJornada[kJornadas];
    int32_t m_nJornadaActual = -1;
    CTorneo m_Apertura, m_Clausura;
    uint16_t m_nTerceroReservado = 0;
    uint16_t m_nLocalDesempate = 0, m_nVisitanteDesempate = 0;
    CPartido* m_pDesempate = nullptr;  // cup-place play-off (owned)
    CNXDate m_FechaDesempate;
    CNXDate m_FechaReservada;
    uint16_t m_anAscienden[4] = {};
    uint16_t m_anDescienden[4] = {};
    uint16_t m_anDescendidos[4] = {};
    uint16_t m_nCampeonB = 0;
    CBombo m_ClasificadosA, m_ClasificadosB;
    CHistorialPromedio m_aHistorial[kNumHistorial] = {};
    // The last order by averages and what it was sorted from besides the records (the matchdays,
    // the teams and their draw numbers, the history): a team's place is asked after each of its
    // matches, and the table is sorted again only after a change of these or of a result.
    std::vector<uint16_t> m_aOrdenPromedios;
    std::vector<uint64_t> m_aFuentesPromedios;
    // The running totals of the averages' sorts (every matchday's records, played or not): each
    // ask brings them up to date, and a record counted again is a changed result.
    CTotalesCorrientes m_TotalesPromedios;
    // Whether the kept order was sorted right after the totals' last update (false: it was
    // counted over the records, and the next ask sorts again).
    bool m_bPromediosDeTotales = false;
    bool m_bAvisoApertura = true, m_bAvisoClausura = true;
    bool m_bDesempateActual = false;
};

// The Argentine standings: points, goal difference, goals scored, then the higher draw number.
class CClasificacionArg : public CClasificacion {
public:
    using CClasificacion::CClasificacion;
    bool Precede(uint32_t a, uint32_t b) override;
};

// The title mini-league's table: points, goal difference and goals over the mini-league, then the
// goal difference over the whole half, then the draw number.
class CClasificacionArgDesempate : public CClasificacion {
public:
    using CClasificacion::CClasificacion;
    // The goal difference over the half of each team, in team order.
    void SetDiferenciaMitad(const int* diferencias) { m_pDiferencias = diferencias; }
    bool Precede(uint32_t a, uint32_t b) override;

private:
    const int* m_pDiferencias = nullptr;
};
