// CPantallaFinalJornada (screen 988): the results of the other competitions at the end of a matchday,
// country by country: each league's last completely played matchday and the cups' and other
// competitions' matches of the eight days before today. Only in a game where every country's
// competitions are played.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "screens/mapamensajes.h"

class CPartido;

// One line of a panel: a heading (no match) or a match with the text of its round.
struct CEntradaResultadoGlobal {
    CPartido* m_pPartido = nullptr;
    std::string m_sTexto;  // at most 255 characters
    bool m_bCabecera = false;
};

// A row of 291 x 15: a heading bar with its text, or a match with both short names and the score.
class CFilaResultadoGlobal : public CRORIridow {
public:
    static constexpr int kAncho = 291;
    static constexpr int kAlto = 15;
    int Crear(CRORIridow* padre, CPunto pt);
    void Poner(const CEntradaResultadoGlobal& e, bool mostrarResultado);
    const CEntradaResultadoGlobal& Entrada() const { return m_Entrada; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CEntradaResultadoGlobal m_Entrada;
    bool m_bResultado = false;
    CGFXSurface m_Linea, m_Titulo, m_Mascara;
};

class CPantallaFinalJornada : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 988;
    static constexpr int kPaneles = 10;
    static constexpr uint32_t kIdScroll = 2;

    struct CPanel {
        uint16_t pais = 0;
        const char* titulo = "";
        CPunto pos;
        int filas = 0;  // visible rows
        std::vector<CEntradaResultadoGlobal> entradas;
        std::vector<CFilaResultadoGlobal*> ventanas;
        CScrollBarKlb scroll;
    };

    ~CPantallaFinalJornada() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    // Builds one panel from its competitions (leagues, then knock-out cups, then the others).
    void LlenarPanel(const std::vector<int32_t>& competiciones, int panel);
    // Fills the panel's rows from entry `primera` on.
    void MostrarFilas(int panel, int primera);
    void OnScroll(CRORIridow* control);

    CPanel& Panel(int i) { return m_aPaneles[i]; }
    // The country panel that stands at the shared place, or -1.
    int GetPanelCompartido() const { return m_nCompartido; }
    // The competitions of a country in panel order: its leagues, its cups, the rest.
    static std::vector<int32_t> CompeticionesPais(uint16_t pais);

    GFXW_MAPA_MENSAJES();

private:
    void BorrarFilas(CPanel& p);
    CPanel m_aPaneles[kPaneles];
    int m_nCompartido = -1;
};

