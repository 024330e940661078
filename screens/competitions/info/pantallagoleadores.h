// The top scorers screen (938) and its goalkeepers twin (996): a competition's player ranking as it stood
// after any fully played matchday, stepped through with two arrows, a player's goal list on a click, and
// up to three players pinned as lines on a progression chart.
#pragma once
#include <cstdint>
#include <vector>

#include "app/barraemergente.h"
#include "platform/lienzo/gfx/tipos.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/info/pantallaselector.h"
#include "screens/competitions/info/rankinggoles.h"
#include "screens/mapamensajes.h"

class CJugador;
class CPartido;
class CPantallaGoleadores;

// The progression chart: up to three series of counts, one point per matchday.
class CGraficoEvolucion : public CGFXControl {
public:
    static constexpr int kSeries = 3;
    static constexpr int kAncho = 251;
    static constexpr int kAlto = 218;

    // One piece of a series' drawing: a line between two points, or a dot (both ends the same).
    struct CTrazo {
        bool m_bLinea = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const CTrazo&) const = default;
    };
    // Where value v stands at position j: 5 pixels per count at scale 1, the first count on the bottom line.
    static CPunto Punto(int j, int32_t v, float escala);
    // What a series draws: a line where two neighbours are both counted, a dot where only one is, nothing
    // between two zeros (the player not yet in the ranking). A one-value series is a dot when counted.
    static std::vector<CTrazo> Trazos(const int32_t* valores, int n, float escala);

    bool Crear(CRORIridow* padre, const CRectangulo& rc, const char* imagen);
    // The series' values are not owned: the screen keeps them.
    void PonerSerie(int s, int n, const int32_t* valores);
    void PonerEscala(float escala) { m_fEscala = escala; }
    // What the chart says while no series has a value (null: nothing).
    void PonerAvisoVacio(const char* aviso) { m_pszAvisoVacio = aviso; }
    float GetEscala() const { return m_fEscala; }
    int NumValores(int s) const { return m_anCuenta[s]; }
    const int32_t* Valores(int s) const { return m_apValores[s]; }
    static CColor ColorSerie(int s);

    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_Imagen;
    const char* m_pszAvisoVacio = nullptr;
    int m_anCuenta[kSeries] = {};
    const int32_t* m_apValores[kSeries] = {};
    float m_fEscala = 1.0f;
};

// A ranking row: the count, the player and his club; a click tells the screen.
class CFilaGoleador : public CBarraEmergente {
public:
    CPantallaGoleadores* m_pDueno = nullptr;
    int32_t m_nValor = 0;
    uint32_t m_nJugador = 0;
    uint32_t m_nEquipo = 0;
    CGFXSurface* m_pImagenOff = nullptr;
    CGFXSurface* m_pImagenOn = nullptr;
    CGFXSurface* m_pMascara = nullptr;

    void Poner(int32_t valor, uint32_t jugador, uint32_t equipo, CJugador* registro);

    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The legend of a chart series: the pinned player's club badge and name.
class CEtiquetaSerie : public CBarraEmergente {
public:
    uint32_t m_nJugador = 0;
    void PonerJugador(uint32_t jugador);
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The button that arms a series: lit while checked (the screen checks it while its series is armed).
class CBotonSerie : public CGFXButtonControl {
public:
    CGFXSurface* m_pOn = nullptr;
    CGFXSurface* m_pOff = nullptr;
    CGFXSurface* m_pMascara = nullptr;
    void PaintWindow(CGFXDrawContext& dc) override;
};

class CPantallaGoleadores : public CPantallaCompSelector {
public:
    static constexpr int kIdPantalla = 938;
    static constexpr int kFilas = 11;
    static constexpr uint32_t kIdSelectorRanking = 1;
    static constexpr uint32_t kIdAnterior = 4;
    static constexpr uint32_t kIdSiguiente = 5;
    static constexpr uint32_t kIdScroll = 6;
    // The series buttons' commands, series 0 to 2.
    static constexpr uint32_t kIdsSerie[CGraficoEvolucion::kSeries] = {8, 7, 3};

    explicit CPantallaGoleadores(RankingGoles::ETipo tipo = RankingGoles::ETipo::kGoleadores);
    ~CPantallaGoleadores() override;

    // The value handed on, when not 0, names the competition (upper 16 bits) and group (lower 16 bits).
    // The selector then opens on the club's own competition. Non-zero on success.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // The competition and group chosen: rankings rebuilt, the last collected matchday shown, the result
    // value set; pinned series stay.
    bool ElegirCompeticion(uint32_t competicion, uint32_t grupo);
    // Rebuilds the matchdays and rankings of the chosen competition (in an online game after the server's
    // data). False when no matchday was collected.
    bool ConstruirRankings();
    void PonerJornada(int n);
    void RellenarFilas(int posicion);
    void JugadorPulsado(uint32_t jugador);
    void AlternarSerie(int s);

    // Commands.
    void OnSelector(CRORIridow* control);
    void OnAnterior(CRORIridow* control);
    void OnSiguiente(CRORIridow* control);
    void OnScroll(CRORIridow* control);
    void OnSerie(CRORIridow* control);
    void OnVolver(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

    RankingGoles::ETipo GetTipo() const { return m_eTipo; }
    uint32_t GetCompeticion() const { return m_nCompeticion; }
    uint32_t GetGrupo() const { return m_nGrupo; }
    int GetUltimaJornada() const { return m_nUltimaJornada; }
    int GetJornadaActual() const { return m_nJornadaActual; }
    int GetSerieArmada() const { return m_nSerieArmada; }
    const std::vector<CRanking>& Rankings() const { return m_rankings; }
    const CFilaGoleador& Fila(int r) const { return m_aFilas[r]; }
    CFilaGoleador& Fila(int r) { return m_aFilas[r]; }
    const CEtiquetaSerie& Leyenda(int s) const { return m_aLeyendas[s]; }
    const CBotonSerie& BotonSerie(int s) const { return m_aBotonesSerie[s]; }
    CGFXButtonControl& Anterior() { return m_Anterior; }
    CGFXButtonControl& Siguiente() { return m_Siguiente; }
    CGFXStaticControl& TextoJornada() { return m_TextoJornada; }
    CScrollBarKlb& Barra() { return m_Barra; }
    CGraficoEvolucion& Grafico() { return m_Grafico; }
    // The goal records a click on the player lists, in matchday, match and record order.
    struct CGolJugador {
        const CPartido* m_pPartido = nullptr;
        int32_t m_nJornada = 0;
        int32_t m_nMinuto = 0;
    };
    std::vector<CGolJugador> GolesDe(uint32_t jugador) const;

private:
    void ValorResultado();

    RankingGoles::ETipo m_eTipo;
    std::vector<int32_t> m_aSeries[CGraficoEvolucion::kSeries];
    std::vector<CRanking> m_rankings;
    std::vector<CJornadaRanking> m_partidosJornada;
    uint32_t m_nCompeticion = 0;
    uint32_t m_nGrupo = 0;
    int32_t m_nUltimaJornada = 0;
    int32_t m_nJornadaActual = 0;
    CGFXSurface m_SerieAlfa, m_SerieOn, m_SerieOff;
    CGFXSurface m_FilaArribaOn, m_FilaArribaOff, m_FilaArribaAlfa, m_FilaCentroOn, m_FilaCentroOff, m_FilaAbajoOn,
        m_FilaAbajoOff, m_FilaAbajoAlfa;
    CGFXSurface m_aFlechas[8];
    CGFXSurface m_aFlechasApagadas[2];  // the normal arrows darkened: their look while disabled
    CBotonSerie m_aBotonesSerie[CGraficoEvolucion::kSeries];
    CEtiquetaSerie m_aLeyendas[CGraficoEvolucion::kSeries];
    CFilaGoleador m_aFilas[kFilas];
    CRORIridow m_Panel, m_PanelInterior;
    CGFXButtonControl m_Anterior, m_Siguiente;
    CGraficoEvolucion m_Grafico;
    CScrollBarKlb m_Barra;
    bool m_bBarra = false;
    CGFXStaticControl m_TextoJornada;
    int32_t m_nSerieArmada = -1;
    bool m_bElegida = false;
};

// The goalkeepers screen: the same with goals conceded, fewest first.
class CPantallaPorteros : public CPantallaGoleadores {
public:
    static constexpr int kIdPantalla = 996;
    CPantallaPorteros() : CPantallaGoleadores(RankingGoles::ETipo::kPorteros) {}
};

