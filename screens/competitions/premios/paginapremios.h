// CPaginaPremios: the award page of the managers, top scorers or goalkeepers (screen 936): for the
// country chosen in its country selector, one row per league part with the part's winner.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/selectores.h"
#include "competitions/premiosganadores.h"
#include "screens/mapamensajes.h"

class CPaginaPremios : public CKlbGFXDialog {
public:
    enum class ETipo { kManagers, kGoleadores, kPorteros };
    static constexpr int kIdPantalla = 936;
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr int kFilasVisibles = 6;
    static constexpr int kPrimeraY = 160;  // the first visible row
    static constexpr int kPasoY = 70;      // pixels between rows
    // A player's line in his row: his name, his count (goals, or goals conceded) and his club, side
    // by side; the count has room for "30 encajados" in the row's own face.
    static constexpr int kNombreIzq = 115, kCuentaIzq = 202, kCuentaDer = 290, kEquipoDer = 404;

    // One row: a league part and its winner (a team for the managers, a player and his count for
    // the others).
    struct CFila {
        int32_t m_nCompeticion = 0;
        int m_nSub = 0;
        uint16_t m_nEquipo = 0;
        uint16_t m_nJugador = 0;
        int m_nCuenta = 0;
    };

    // The three pages: month 0 for the year. The award list (an online client's) is taken over;
    // empty in a local game. False when no human manager's country qualifies, the month is not
    // 0..12 or the screen cannot be built.
    bool CrearManagers(CRORIridow* padre, int mes, int ano, int, CListaPremios premios);
    bool CrearGoleadores(CRORIridow* padre, int mes, int ano, int, CListaPremios premios);
    bool CrearPorteros(CRORIridow* padre, int mes, int ano, int, CListaPremios premios);

    // The selector's choice (command 1): the rows of its country, from the first one.
    void CambiarPais(CRORIridow* control = nullptr);
    // The scroll bar moved: the first row shown follows it, the last six rows at most.
    void Desplazar(CRORIridow* control = nullptr);
    void OnElegirPais(CRORIridow* control);

    ETipo GetTipo() const { return m_eTipo; }
    int GetPais() const { return m_nPais; }
    int GetMes() const { return m_nMes; }
    int GetNumFilas() const { return static_cast<int>(m_aFilas.size()); }
    int GetPrimeraFila() const { return m_nPrimeraFila; }
    const std::vector<CFila>& Filas() const { return m_aFilas; }
    CControlPaisDiv& Selector() { return m_Selector; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    // The rows shown now, at most six from the first row, each drawn at y = 160 + 70 x its place.
    std::vector<CFila> FilasVisibles() const;
    // The first row shown for a scroll position over that many rows.
    static int PrimeraFila(int posicion, int filas);

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    bool Crear(ETipo tipo, CRORIridow* padre, int mes, int ano, CListaPremios premios);
    bool PaisCalifica(uint16_t pais) const;
    // The rows of a country: from the award list when there is one, else from the leagues.
    std::vector<CFila> FilasDePais(int pais) const;

    ETipo m_eTipo = ETipo::kManagers;
    CControlPaisDiv m_Selector;
    CGFXStaticControl m_Titulo;
    CScrollBarKlb m_Scroll;
    CGFXSurface m_Caja, m_CajaAlfa;
    int m_nPais = 0;
    int m_nMes = 0;
    int m_nAno = 0;
    int m_nPrimeraFila = 0;
    bool m_bConLista = false;
    CListaPremios m_Premios;
    std::vector<CFila> m_aFilas;
};
