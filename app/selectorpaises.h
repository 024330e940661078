// CSelectorPaises, the world-map team picker (region, country and division drop-downs, the
// region's map and a row of team badges), its map control CMapaMundi, and the fixed country lists
// of the eight map regions.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/regionesmapa.h"
#include "app/widgetsseleccion.h"
#include "platform/lienzo/gfx/listasuperficies.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"

// The region's title.
const char* TextoRegionMapa(int region);

class CSelectorPaises;

// The region's map: the region picture through its mask, or the hovered
// country's highlight; its country map (pixel value = country number, 0 sea)
// tells where each country lies.
class CMapaMundi : public CGFXButtonControl {
public:
    static constexpr int kNumPaises = 256;
    // The notification of a press on the map.
    static constexpr int kEvPulsacion = 7;

    CMapaMundi();
    ~CMapaMundi() override;

    // The region's three pictures; any that is missing is left empty.
    void CargarRegion(int region);
    CGFXSurface& Region() { return m_Region; }
    CGFXSurface& Mascara() { return m_Mascara; }
    CGFXSurface& Paises() { return m_Paises; }
    // The country under a point of the control (0 outside it, on the sea or
    // with no country map); tells the selector which country to flag.
    int EnZona(const CPunto& pt);

    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDblClick(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    // Where the pointer was last seen over the map (control coordinates).
    const CPunto& GetPuntero() const { return m_ptPuntero; }

private:
    CGFXSurface* m_apResaltes[kNumPaises];  // owned country highlights, loaded on first use
    CGFXSurface m_Region, m_Mascara, m_Paises;
    CPunto m_ptPuntero = CPunto(-1, -1);
};

class CSelectorPaises : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdRegion = 200;
    static constexpr uint32_t kIdPais = 201;
    static constexpr uint32_t kIdDivision = 202;
    static constexpr uint32_t kIdEquipo = 203;
    static constexpr uint32_t kIdMapa = 300;
    static constexpr uint32_t kIdCerrar = 902;
    static constexpr uint32_t kTimerEntrada = 100;
    static constexpr uint32_t kTimerSalida = 101;
    static constexpr uint32_t kPeriodoAnimacion_ms = 66;
    static constexpr int kGrupoEquipos = 1;
    static constexpr uint16_t kSinCompeticion = 0xFFFF;
    static constexpr int kPaisInicial = 22;

    CSelectorPaises();
    ~CSelectorPaises() override;

    // Builds the popup over `padre`; `excluidos` (sorted team ids, or null)
    // lists the teams that may not be chosen. Non-zero on success. With
    // `soloElegibles` the regions and countries offered (lists and map) are
    // only those with a team that may be chosen, and it opens on one of them.
    int Crear(CRORIridow* padre, const CLista<uint32_t>* excluidos, bool soloElegibles = false);
    // The chosen team, or 0.
    uint32_t GetResultado() const { return m_nResultado; }
    // Builds the popup over `dueno` and runs it: the run's result (the chosen team, or a flow code
    // that ends the owner's screen too); 0 when it could not be built.
    static int Ejecutar(CKlbGFXPopup* dueno, const CLista<uint32_t>& excluidos, bool soloElegibles = false);
    // Whether the country (a region's) is offered: always, unless only those with a team that may
    // be chosen are; then when one of its divisions' teams (or, without a league, its own) is not
    // excluded. Online, where the teams come with the game's data, every country is.
    bool PaisElegible(int pais) const;
    bool RegionElegible(int region) const;

    void ElegirRegion(CRORIridow* control);
    void ElegirPais(CRORIridow* control);
    void ElegirDivision(CRORIridow* control);
    void ElegirEquipo(CRORIridow* control);
    void Cerrar(CRORIridow* control);
    void EntrarEquipo(CRORIridow* control);
    void SalirEquipo(CRORIridow* control);
    void PulsarMapa(CRORIridow* control);

    void PonerRegion(int region);
    void PonerPais(int pais);
    void RefrescarEquipos();
    void MostrarBandera(int pais);

    int GetRegion() const { return m_nRegion; }
    int GetPais() const { return m_nPais; }
    uint16_t GetCompeticion() const { return m_nCompeticion; }
    int GetParte() const { return m_nParte; }
    int GetNumEquipos() const { return m_nNumEquipos; }
    // Team button j (control group 1, in order) or null.
    CBotonEscudoEquipo* BotonEquipo(int j) const;
    CMapaMundi& Mapa() { return m_Mapa; }
    CBotonRango& BotonRegion() { return m_aBotones[0]; }
    CBotonRango& BotonPais() { return m_aBotones[1]; }
    CBotonRango& BotonDivision() { return m_aBotones[2]; }
    CGFXStaticControl& NombreEquipo() { return m_Equipo; }
    CGFXStaticControl& NombrePaisEncima() { return m_PaisEncima; }
    CGFXStaticControl& ValorColumna(int i) { return m_aValores[i]; }
    bool BanderaAbierta() const { return m_Bandera.IsCreated(); }

    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    bool Excluido(uint32_t equipo) const;
    void GuardarEnManager();
    void Terminar();

    CGFXSurface m_Fondo, m_FondoAlfa, m_Encima;
    CGFXSurface m_BarraOff, m_BarraOn, m_BarraAlfa;
    CGFXSurface m_CruzOn, m_CruzOff;
    CGFXSurfaceList m_Banderas, m_BanderasAlfa;
    CLista<uint32_t> m_aExcluidos;
    bool m_bSoloElegibles = false;
    int m_nRegion = 0;
    int m_nPais = kPaisInicial;
    uint16_t m_nCompeticion = kSinCompeticion;
    int m_nParte = 0;
    uint32_t m_nResultado = 0;
    int m_nNumEquipos = 0;
    int m_nPaisBandera = 0;
    CGFXStaticControl m_aTitulos[3], m_aValores[3];
    CGFXStaticControl m_Equipo, m_PaisEncima, m_Bandera;
    CBotonRango m_aBotones[3];
    CGFXButtonControl m_BotonCerrar;
    CMapaMundi m_Mapa;
};
