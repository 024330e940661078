// CPantallaResultados: the results screen (920), the results page of any competition: the leagues
// through the country and division selector, the cups and other competitions through the cups menu
// under the country's trophies; a world-simulator virtual competition is shown at once.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/info/pantallaselector.h"
#include "screens/competitions/widgets/paginaspantalla.h"
#include "screens/mapamensajes.h"

class CCompeticion;

// The pop-up menu of the cups button: it closes itself once the pointer is outside it (tested 800 ms
// after opening, then every 50 ms). Its items are the screen's children ids 2. It is drawn as a dark
// panel with a light frame, so that it stands out from the page under it.
class CMenuCopas : public CRORIridow {
public:
    static constexpr uint32_t kTimer = 1;
    static constexpr uint32_t kPrimeraEspera_ms = 800;
    static constexpr uint32_t kEspera_ms = 50;
    static constexpr CColor kColorFondo = CColor(16, 28, 64);
    static constexpr CColor kColorMarco = CColor(127, 191, 255);
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;
    // Whether the last tick found the pointer inside (tests).
    int GetTicks() const { return m_nTicks; }

private:
    int m_nTicks = 0;
};

class CPantallaResultados : public CPantallaCompSelector {
public:
    static constexpr int kIdPantalla = 920;
    static constexpr uint32_t kIdBotonCopas = 30;
    // The room of the cup's name over or under its trophy, on the trophies' panel.
    static constexpr int kAnchoNombreTrofeo = 102;
    // Over a national cup's trophy, between the cups button and the art's right end.
    static constexpr int kAnchoNombreSobreTrofeo = 82;
    static constexpr uint32_t kIdOpcionMenu = 2;
    static constexpr int kSimuladorCopa = 6005;
    static constexpr int kSonidoOpcion = 76;

    ~CPantallaResultados() override;
    // Builds the screen for the team (which must not be null); a handed-on value naming a listed
    // competition shows that competition's first entry once the screen is built. Non-zero on
    // success; 0 only when the base screen cannot be built.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // Replaces the page: the old page is released first, so a failed attempt leaves none. In an online
    // game the server's data must come first (else the old page stays).
    bool AbrirPagina(uint16_t competicion, int indice);
    // The page plus the competition's trophy picture and name.
    bool MostrarCompeticion(uint16_t competicion, int indice);
    // Builds and opens the cups menu of the selector's country.
    void AbrirMenuCopas();
    void CerrarMenuCopas();

    // Commands.
    void OnSelector(CRORIridow* control);
    void OnBotonCopas(CRORIridow* control);
    void OnOpcionMenu(CRORIridow* control);
    void OnGoleadores(CRORIridow* control);

    // The competitions and entries the cups menu lists for a country, in menu order (each value:
    // competition << 16 | index).
    static std::vector<uint32_t> OpcionesMenuCopas(int pais);
    // An entry's name as the menu writes it: a name in capitals with each word's first letter in
    // capitals and its joining words small ("Ciudad de Vigo Trophy"), any other as it is.
    static std::string NombreOpcionMenu(const char* nombre);
    // Where item i of n stands in the menu: the first n / 2 in the left column, the rest in the right.
    static CRectangulo RectOpcionMenu(int i, int n);
    // The cups menu's width: two columns of kAnchoOpcionMenu side by side, with their margins.
    static constexpr int kAnchoOpcionMenu = 150;
    static constexpr int kAnchoMenu = 4 + 2 * kAnchoOpcionMenu + 4 + 4;

    CPaginaResultadosMostrada& Pagina() { return m_Pagina; }
    CMenuCopas& Menu() { return m_Menu; }
    int GetNumOpcionesMenu() const { return static_cast<int>(m_apOpciones.size()); }
    CGFXButtonControl& OpcionMenu(int i) { return *m_apOpciones[static_cast<size_t>(i)]; }
    CGFXStaticControl& NombreArriba() { return m_NombreArriba; }
    CGFXStaticControl& NombreAbajo() { return m_NombreAbajo; }
    CRORIridow& TrofeoNacional() { return m_TrofeoNacional; }
    CRORIridow& TrofeoInternacional() { return m_TrofeoInternacional; }
    CRORIridow& ArteTrofeos() { return m_ArteTrofeos; }
    CGFXButtonControl& BotonCopas() { return m_BotonCopas; }
    uint16_t GetCompeticionMostrada() const { return m_nCompeticion; }

    GFXW_MAPA_MENSAJES();

private:
    void BorrarOpcionesMenu();

    CPaginaResultadosMostrada m_Pagina;
    CRORIridow m_ArteTrofeos;
    CGFXSurface m_ImagenArte;
    CGFXButtonControl m_BotonCopas;
    CGFXSurface m_BotonOff, m_BotonOn, m_BotonAlfa;
    CGFXStaticControl m_NombreArriba, m_NombreAbajo;
    CRORIridow m_TrofeoNacional, m_TrofeoInternacional;
    CGFXSurface m_ImagenTrofeo;
    CMenuCopas m_Menu;
    std::vector<std::unique_ptr<CGFXButtonControl>> m_apOpciones;
    uint16_t m_nCompeticion = 0;  // the competition of the page shown
};

