// CVentanaResultadosLibertadores: the results page of the South American club cup, one object holding
// the parts of its five views (group stage, round of 16, quarter-finals, semi-finals, final), its
// round header and the maker that the competition screens find for the cup.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/infopartido.h"
#include "screens/competitions/widgets/marcadoreliminatoria.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/paneleliminatoria.h"
#include "screens/competitions/widgets/tablagrupos.h"
#include "screens/competitions/widgets/ventanagrafico.h"
#include "screens/competitions/widgets/ventanarondacopa.h"

class CCopaLibertadores;

// The header of the page: the round buttons switch the views.
class CCabeceraLibertadores : public CGFXDialog {
public:
    static constexpr int kBotones = 4;
    static constexpr uint32_t kIdBoton = 7100;  // buttons 7100 (groups) to 7103 (final)

    // The 520 x 40 header at `pos` of `padre` with its four round buttons; false when the dialog
    // cannot be created.
    bool Crear(CRORIridow* padre, const CPunto& pos);
    ~CCabeceraLibertadores() override;
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;
    void AlPulsarRonda(CRORIridow* boton);

    CGFXButtonControl& Boton(int i) { return m_aBotones[i & 3]; }
    CGFXStaticControl& Titulo() { return m_aTextos[0]; }
    CGFXStaticControl& Subtitulo() { return m_aTextos[1]; }

    class CVentanaResultadosLibertadores* m_pPagina = nullptr;

private:
    CGFXSurface m_aImagenes[10];
    CVentanaGrafico m_grafico;
    CGFXControl m_control;
    CGFXStaticControl m_aTextos[2];
    CGFXButtonControl m_aBotones[kBotones];
};

class CVentanaResultadosLibertadores : public CPaginaResultadosBase {
public:
    static constexpr int kVistaGrupos = 0, kVistaOctavos = 1, kVistaCuartos = 2, kVistaSemifinales = 3,
                         kVistaFinal = 4, kSinVista = 5;
    static constexpr int kXCabecera = 41, kYCabecera = 88;

    CVentanaResultadosLibertadores() = default;
    ~CVentanaResultadosLibertadores() override;

    // True once the groups are drawn (the cup's phase is not 5).
    bool PuedeAbrir(CGFXDialog* padre, CCompeticion* competicion) override;
    // Stores the screen, the cup and the two values, creates the header and shows the view of the
    // cup's phase; false when the header cannot be created or the competition is not the cup.
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    CCompeticion* GetCompeticion() override;

    // Shows a view (0 to 4), closing the parts of the view shown before; false for another number
    // or before the page is opened.
    bool MostrarVista(int vista);
    // In the group stage: groups 1 to 4 (mode 1) or 5 to 8 (mode 2) in the four tables.
    void PonerModo(int modo);
    int GetVista() const { return m_nVista; }
    int GetModo() const { return m_nModo; }
    CCabeceraLibertadores& Cabecera() { return m_cabecera; }
    CTablaGrupos& Tabla(int i) { return m_aTablas[i & 3]; }
    CMarcadorEliminatoria& Marcador() { return m_marcador; }
    CPanelEliminatoria& Panel(int i) { return m_aPaneles[i & 3]; }
    CInfoPartido& InfoFinal() { return m_infoFinal; }

    // The view that shows a phase of the cup (the phase 6 of a played final shows the final).
    static int VistaDeFase(int fase);
    // Puts the page's maker into the screens' table for the cup.
    static void Instalar();

private:
    void CerrarVista();
    bool CrearGrupos();
    bool CrearOctavos();
    bool CrearCuartos();
    bool CrearSemifinales();
    bool CrearFinal();

    CCopaLibertadores* m_pCopa = nullptr;
    CCompeticion* m_pCompeticion = nullptr;
    int m_nVista = kSinVista;
    int m_nModo = 1;
    uint16_t m_nEquipo = 0;
    // The parts, in the order they are built.
    CGFXDialog m_ordenes;
    CCabeceraLibertadores m_cabecera;
    CMarcadorEliminatoria m_marcador;
    CVentanaRondaCopa m_ronda;
    CTablaGrupos m_aTablas[4];
    CControlSeisTextos m_aFilas[8];
    CGFXButtonControl m_aBotones[8];
    CPanelEliminatoria m_aPaneles[4];
    CInfoPartido m_aInfoSemis[4];
    CPanelTexto m_titulo;
    CVentanaGrafico m_trofeo;
    CInfoPartido m_infoFinal;
    CInfoPartido m_aInfoFinal[2];
    CGFXSurface m_aImagenes[5];
    CGFXStaticControl m_texto;
    CGFXStaticControl m_aFilasTexto[2][4];
};
