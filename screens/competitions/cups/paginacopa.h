// CVentanaResultadosCopa: the results page of a knock-out cup, one round at a time inside the results
// screen under its round header. This base holds the widgets every cup's round views are built from
// (round list, eight-tie board, tie panels, match boxes, finalists' cards, winner panel, trophy and
// match-info box) and the frame of a round change; each cup's page says which round shows what.
#pragma once
#include <cstdint>
#include <memory>

#include "competitions/competicion.h"
#include "competitions/paginacompeticion.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/lista.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"
#include "screens/competitions/cups/cabecerarondas.h"
#include "screens/competitions/widgets/cajapartido.h"
#include "screens/competitions/widgets/infopartido.h"
#include "screens/competitions/widgets/listaronda.h"
#include "screens/competitions/widgets/marcadoreliminatoria.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/paneleliminatoria.h"
#include "screens/competitions/widgets/ventanarondacopa.h"

class CPartido;

class CVentanaResultadosCopa : public CPaginaResultadosBase, public CPaginaRondas {
public:
    static constexpr int kXCabecera = 65, kYCabecera = 116;
    static constexpr int kPaneles = 4;
    static constexpr int kCajas = 6;
    static constexpr int kFichas = 3;
    // The two colour sets of the match boxes: strip, strip text, goals, goals text, names, names text.
    struct CColoresCaja {
        CColor a[6];
    };
    static const CColoresCaja kCajaAzul, kCajaVerde;

    // The page with its round header (owned; a header made with new, null when it could not be made).
    explicit CVentanaResultadosCopa(CCabeceraRondas* cabecera);
    // A new header of the plain kind; throws CGFXException -65534 when memory runs out.
    static CCabeceraRondas* NuevaCabecera(const CConfigCabeceraRondas& config);
    ~CVentanaResultadosCopa() override;

    // True unless the cup is idle (not running).
    bool PuedeAbrir(CGFXDialog* padre, CCompeticion* competicion) override;
    // Stores the four values, creates the header at (65, 116) and shows the cup's current round (its
    // final once finished). False when the competition is not this page's cup or the header cannot be
    // created.
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    CCompeticion* GetCompeticion() override { return m_pCompeticion; }

    // Shows round r: nothing for the round already shown; otherwise the widgets of the round shown
    // close first, and round r is built only while the cup's phase has reached it.
    void MostrarRonda(int r) override;
    int GetFaseCopa() const override;
    CCompeticion* CopaRondas() const override { return m_pCompeticion; }

    int GetRonda() const { return m_nRonda; }
    CCabeceraRondas& Cabecera() { return *m_pCabecera; }
    CListaRonda& ListaRonda() { return m_listaRonda; }
    CMarcadorEliminatoria& Marcador() { return m_marcador; }
    CVentanaRondaCopa& VentanaRonda() { return m_ventanaRonda; }
    CPanelEliminatoria& Panel(int i) { return m_aPaneles[i]; }
    CCajaPartido& Caja(int i) { return m_aCajas[i]; }
    CFichaEquipo& Ficha(int i) { return m_aFichas[i]; }
    CPanelTexto& Ganador() { return m_ganador; }
    CRORIridow& Trofeo() { return m_trofeo; }
    CInfoPartido& InfoFinal() { return m_info; }
    // How many of the page's widgets are open now (tests).
    int WidgetsAbiertos() const;

protected:
    // ---- what each cup gives ----
    // Whether the competition is this page's cup (kept for the views).
    virtual bool TomarCopa(CCompeticion* competicion) = 0;
    virtual int Fase() const = 0;
    // The phase of a cup that is not running (the page does not open).
    virtual int FaseInactiva() const = 0;
    // Builds round r (the cup's phase has reached it).
    virtual void ConstruirRonda(int r) = 0;
    // The highest phase at which the rounds are built (the finished one).
    virtual int FaseMaxima() const { return m_pCabecera->Config().faseTerminada; }
    // A cup's widgets of its own beyond the shared ones: closed with them (first) and counted.
    virtual void CerrarPropios() {}
    virtual int PropiosAbiertos() const { return 0; }

    // ---- shared parts of the round views ----
    // Loads the screen's background picture and repaints the screen.
    void CargarFondo(const char* ruta);
    void MoverCabecera(int x, int y) { m_pCabecera->Mover(x, y); }
    // The cup-round strip and the round list of n ties in `filas` visible rows; false when the list
    // cannot be created.
    bool VistaLista(const CRectangulo& rcVentana, int disposicion, const CRectangulo& rcLista, int n,
                    CPartido* const* idas, CPartido* const* vueltas, bool repetir, bool soloIda, int filas = 16);
    // The strip and the eight-tie board; the ties go in only when there are 8 (idas non-null).
    bool VistaMarcador(const CRectangulo& rcVentana, int disposicion, const CPunto& pos, CPartido* const* idas,
                       CPartido* const* vueltas, bool repetir, bool soloIda);
    // Tie panel i at (24, 159 / 245 / 332 / 420).
    void PanelRonda(int i, const CPartido* primero, const CPartido* segundo, bool mostrarPrimero, bool mostrarSegundo,
                    bool replay, bool soloPartido);
    // Match box i at pos: coloured before or after it is filled; the venue is the stadium's name.
    void CajaRonda(int i, const CPunto& pos, const CPartido* partido, const char* titulo, bool mostrarGoles,
                   const CColoresCaja& colores, bool colorearDespues = false);
    // Finalist card i: false when it cannot be created.
    bool FichaRonda(int i, const CPunto& pos, CColor color, const char* titulo, uint16_t equipo);
    // The two-legged semi-finals: the background, the first legs' boxes above the second legs' and the
    // finalist cards, which show `finalista` of each second leg once all four legs are played.
    void SemifinalesIdaVuelta(CPartido* const* idas, CPartido* const* vueltas,
                              uint16_t (*finalista)(const CPartido*) = &Clasificado);
    // The winner panel, then the cup's big trophy centred on (188, 383).
    void GanadorYTrofeo(const CPunto& pos, uint16_t campeon, bool penaltis, int32_t idCopa, bool bytesTrofeo);
    // The final's match-info box at (279, 156), black texts and white goals.
    void InfoFinalRonda(const CPartido* final);
    // The side that goes through a decided tie or match (its second leg): 0 while it is open.
    static uint16_t Clasificado(const CPartido* partido);
    // The finalist of the semi-final: a when it played there, else b.
    static uint16_t FinalistaDe(const CPartido* semi, uint16_t a, uint16_t b);
    // Whether every match of the leg that has both teams is played.
    static bool LegJugada(CPartido* const* partidos, int n);
    static const char* NombreEstadio(const CPartido* partido);
    // The records of a round's list as pointers (at most `maximo`; the rest of `p` is cleared).
    static int Registros(CLista<CPartido>& lista, CPartido** p, int maximo);
    // Whether the `n` records from p are all played (a missing one is not).
    static bool TodosJugados(CPartido* const* p, int n);

    CCompeticion* m_pCompeticion = nullptr;
    CGFXDialog* m_pPadre = nullptr;
    uint16_t m_nEquipo = 0;
    int m_nRonda;

private:
    void CerrarWidgets();

    std::unique_ptr<CCabeceraRondas> m_pCabecera;
    CListaRonda m_listaRonda;
    CMarcadorEliminatoria m_marcador;
    CPanelEliminatoria m_aPaneles[kPaneles];
    CCajaPartido m_aCajas[kCajas];
    CFichaEquipo m_aFichas[kFichas];
    CPanelTexto m_ganador;
    CRORIridow m_trofeo;
    CGFXSurface m_imagenTrofeo;
    CInfoPartido m_info;
    CVentanaRondaCopa m_ventanaRonda;
};

// The page of one kind of cup, TCopa, on the results page TBase: the competition is taken when it is
// a TCopa (with `kId`, only the competition of that id) and the page follows the cup's phase, which
// is `kInactiva` while the cup is not running.
template <class TBase, class TCopa, int kInactiva, int32_t kId = 0>
class CPaginaDeCopa : public TBase {
public:
    using TBase::TBase;

protected:
    bool TomarCopa(CCompeticion* competicion) override
    {
        auto* c = dynamic_cast<TCopa*>(competicion);
        m_pCopa = c && (kId == 0 || c->GetId() == kId) ? c : nullptr;
        return m_pCopa != nullptr;
    }
    int Fase() const override { return m_pCopa ? m_pCopa->GetFase() : kInactiva; }
    int FaseInactiva() const override { return kInactiva; }

    TCopa* m_pCopa = nullptr;
};

// The factory's maker of a cup page TPagina, for the table of page makers: a new page, or with
// `kSoloId` only for the competition of that id (none for any other).
template <class TPagina, int32_t kSoloId = 0>
CPaginaCompeticion* CrearPaginaCopa(CCompeticion& competicion, int)
{
    if (kSoloId != 0 && competicion.GetId() != kSoloId)
        return nullptr;
    return NuevoObjeto<TPagina>();
}

// Puts the maker of a page that serves the one competition `kId` into the table under that id.
template <class TPagina, int32_t kId>
void InstalarPaginaCopa()
{
    FabricaPaginas::SetCreadorResultados(kId, &CrearPaginaCopa<TPagina, kId>);
}
