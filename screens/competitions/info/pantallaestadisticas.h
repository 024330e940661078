// CPantallaEstadisticas (screen 943): a club's players with their statistics, this season's or those of
// the match being played (its home or away side), and a club-total row with the possession share.
// The column heads sort the players, a row opens the player's card, a scroll bar moves through squads
// of more than 22.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CJugador;

// The statistics columns from matches played to injuries: their x ranges and what they show.
namespace ColumnasEstadisticas {
constexpr int kNum = 13;
// The x range of column i (PJ, MJ, possession, JP, goals, shots, passes, tackles, saves, yellow, red,
// sendings-off, injuries).
void Rango(int i, int& x0, int& x1);
// The cells of a player: his 17 counters (null: no entry, every cell "-"); the injury cell shows
// `lesiones` (season mode: the injury weeks; match mode: counter 15).
std::array<std::string, kNum> Celdas(const uint32_t* contadores, uint32_t lesiones);
// The cells of the club-total row: its 17 totals, matches and minutes. The possession is
// `posesionPartido` percent where it is 0 or more (a match's), else left out (an empty cell, where
// "-" would read as none): the players' minutes on the ball over the club's own minutes are no
// possession (the rival's time on the ball is not kept).
std::array<std::string, kNum> CeldasTotales(const int32_t* totales, int32_t partidos, int32_t minutos,
                                            int32_t posesionPartido = -1);
}  // namespace ColumnasEstadisticas

// A player's row: foot, shirt number, flag of a foreigner, name and the counters.
class CFilaEstadisticasJugador : public CVentanaFila {
public:
    CJugador* GetJugador() const { return GetDataPtr<CJugador>(); }
    void PonerModoPartido(bool partido) { m_bPartido = partido; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    bool m_bPartido = false;
};

// The club-total row.
class CFilaTotalesEquipo : public CRORIridow {
public:
    static constexpr int kNumContadores = 17;
    // `posesionPartido`: a match's possession in percent (-1: the share of the minutes).
    void Poner(const int32_t* totales, int32_t partidos, int32_t minutos, int32_t posesionPartido = -1);
    const int32_t* Totales() const { return m_anTotales; }
    int32_t Partidos() const { return m_nPartidos; }
    int32_t Minutos() const { return m_nMinutos; }
    int32_t PosesionPartido() const { return m_nPosesionPartido; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    int32_t m_anTotales[kNumContadores] = {};
    int32_t m_nPartidos = 0;
    int32_t m_nMinutos = 0;
    int32_t m_nPosesionPartido = -1;
};

class CPantallaEstadisticas : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 943;
    static constexpr int kFilas = 22;
    static constexpr uint32_t kIdScroll = 1;

    ~CPantallaEstadisticas() override;
    // The club's statistics; `valor` 1 or 2 with a current match: that match's home or away side.
    // 0 without a club or when the base screen cannot be built.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void OnScroll(CRORIridow* control);

    int GetModo() const { return m_nModo; }
    CEquipo* GetMostrado() const { return m_pMostrado; }
    int NumFilasCreadas() const;
    CFilaEstadisticasJugador& Fila(int i) { return m_aFilas[i]; }
    CFilaTotalesEquipo& Totales() { return m_Totales; }
    CScrollBarKlb& Barra() { return m_Scroll; }
    CGFXStaticControl& Titulo2() { return m_Titulo; }

    GFXW_MAPA_MENSAJES();

private:
    int m_nModo = 0;
    CEquipo* m_pMostrado = nullptr;
    CGFXSurface m_CentroOn, m_CentroOff, m_ArribaOn, m_ArribaOff, m_ArribaAlfa, m_ArribaAlfaTenue;
    CGFXSurface m_AbajoOn, m_AbajoOff, m_AbajoAlfa, m_AbajoAlfaTenue, m_Total, m_TotalAlfa;
    CFilaEstadisticasJugador m_aFilas[kFilas];
    CFilaTotalesEquipo m_Totales;
    CLeyenda m_Leyenda;
    CGFXStaticControl m_Escudo;
    CGFXStaticControl m_Titulo;
    CScrollBarKlb m_Scroll;
    CCabeceraPlantilla m_CabeceraPlantilla;
    CCabeceraOficina m_Cabecera;
};

