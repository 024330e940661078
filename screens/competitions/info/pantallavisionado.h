// CPantallaVisionadoPartidos (screen 961): the fixtures of four weeks around today, country by country,
// grouped by competition and round, narrowed by ticking competitions and human managers. A fixture
// shows its date, both clubs, the score once played and a camera when its record carries the watch
// flag; a click on an unplayed fixture between two computer-managed clubs sets or clears that flag.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "core/fecha.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CPartido;

// One listed fixture.
struct CEntradaPartido {
    CPartido* m_pPartido = nullptr;
    CNXDate m_Fecha;
    std::string m_sRonda;  // at most 255 characters
    uint32_t m_nCodigo = 0;  // competition << 16 | sub-competition
    bool m_bPrimera = false;
    bool m_bUltima = false;
};

// One row of the list: 0 empty, 1 competition header, 2 round header, 3 fixture.
struct CEntradaFila {
    int m_nTipo = 0;
    CEntradaPartido m_Partido;
    std::string m_sRonda;
    std::string m_sCabecera;
};

class CFilaVisionado : public CGFXButtonControl {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id);
    void PonerDatos(const CEntradaFila& fila);
    // The faces of the fixture's date and clubs (the list's, so that every row reads alike).
    void PonerCaras(const char* fechas, const char* nombres)
    {
        m_pszCaraFechas = fechas;
        m_pszCaraNombres = nombres;
    }
    const CEntradaFila& Datos() const { return m_Fila; }
    // Whether the row is drawn dimmed: an unplayed fixture of a human-managed club.
    bool Atenuada() const;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    void CargarImagenes();
    CEntradaFila m_Fila;
    const char* m_pszCaraFechas = "helncb12";
    const char* m_pszCaraNombres = "helncb12";
    bool m_bCargadas = false;
    CGFXSurface m_BarComp, m_BarCompAlfa, m_BarJornada, m_BarJornadaAlfa;
    CGFXSurface m_Lineas[3][3];  // up, center, down: off, on, mask
    CGFXSurface m_Camara, m_CamaraAlfa;
};

class CPantallaVisionadoPartidos : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 961;
    static constexpr int kFilas = 22;
    static constexpr uint32_t kIdScroll = 1;
    static constexpr uint32_t kIdCompeticion = 2;
    static constexpr uint32_t kIdManager = 3;
    static constexpr uint32_t kIdFila = 40;
    static constexpr uint16_t kEuropa = 0xFFFF;

    ~CPantallaVisionadoPartidos() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    bool Crear(CRORIridow* padre, uint32_t equipo);

    // The four weeks shown: from the Monday of last week (seven days back on a Monday) for 28 days.
    static void VentanaFechas(const CNXDate& hoy, CNXDate& inicio, CNXDate& fin);
    // The country tabs: alphabetical by name (the ten big countries in their fixed order when all ten
    // are there), Europe last.
    static std::vector<uint16_t> Pestanas();
    // A tab's competitions: leagues, then knock-out cups, then the others.
    static std::vector<int32_t> CompeticionesPestana(uint16_t pais);
    // The fixtures of those competitions between the two dates, today left out, each once.
    static void BuscarPartidos(std::vector<CEntradaPartido>& lista, const std::vector<int32_t>& ids,
                               const CNXDate& inicio, const CNXDate& fin);
    void ConstruirFilas();
    void MostrarFilas(int primera);
    // The faces of the rows' dates and clubs: for each column the largest that all of the list's
    // texts fit in.
    void ElegirCaras();
    const char* CaraFechas() const { return m_pszCaraFechas; }
    const char* CaraNombres() const { return m_pszCaraNombres; }

    void OnCompeticion(CRORIridow* control);
    void OnJugador(CRORIridow* control);
    void OnScroll(CRORIridow* control);
    void OnFila(CRORIridow* control);

    const std::vector<uint16_t>& GetPestanas() const { return m_aPestanas; }
    const std::vector<CEntradaFila>& Filas() const { return m_aFilas; }
    CFilaVisionado& VentanaFila(int i) { return m_aVentanas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    std::vector<std::pair<uint32_t, uint8_t>>& EleccionesCompeticion() { return m_aCompeticiones; }
    std::vector<std::pair<int32_t, uint8_t>>& EleccionesManager() { return m_aManagers; }
    CGFXStaticControl& TextoFechas() { return m_Fechas; }
    CBotonKlb* Desplegable(int i) { return i >= 0 && i < static_cast<int>(m_apBotones.size()) ? m_apBotones[static_cast<size_t>(i)].get() : nullptr; }
    int GetNumDesplegables() const { return static_cast<int>(m_apBotones.size()); }

    GFXW_MAPA_MENSAJES();

private:
    void Elegir(CRORIridow* control, bool manager);

    uint32_t m_nEquipo = 0;
    CNXDate m_Inicio, m_Fin;
    std::vector<uint16_t> m_aPestanas;
    std::vector<std::vector<CEntradaPartido>> m_aPartidos;  // per tab
    std::vector<CEntradaFila> m_aFilas;
    CFilaVisionado m_aVentanas[kFilas];
    CScrollBarKlb m_Scroll;
    std::vector<std::unique_ptr<CBotonKlb>> m_apBotones;
    std::vector<std::pair<uint32_t, uint8_t>> m_aCompeticiones;
    std::vector<std::pair<int32_t, uint8_t>> m_aManagers;
    CGFXStaticControl m_Fechas;
    CCabeceraOficina m_Cabecera;
    CGFXSurface m_BarOff, m_BarOn, m_BarAlfa;
    const char* m_pszCaraFechas = "helncb12";
    const char* m_pszCaraNombres = "helncb12";
};

