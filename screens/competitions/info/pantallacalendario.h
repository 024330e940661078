// The calendar screen (922): one club's season as two month grids with its match days coloured by
// competition, a legend of the competitions shown, today's match and the next four, and the window of a
// chosen day's match.
#pragma once
#include <cstdint>

#include "app/etiquetatextoblanco.h"
#include "app/klbgfxdialog.h"
#include "competitions/descriptor.h"
#include "competitions/esquemacolores.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/lista.h"
#include "screens/competitions/info/pantallaselector.h"
#include "screens/mapamensajes.h"

class CCompeticion;
class CPantallaCalendario;
struct CPartidoCalendarioOnline;

// A scheme word (0x00BBGGRR) as an engine colour.
CColor ColorEsquema(const CEsquemaColores& esquema, int palabra);

// One day of a month grid (or a legend swatch): a filled cell with a frame, and, on a match day, the
// date, the club and the calendar that a click hands on.
class CBotonDiaCalendario : public CGFXButtonControl {
public:
    static constexpr uint32_t kSinRelleno = 0xFFFFFF;
    static constexpr uint32_t kEstiloResalte = 2097152;  // a match day frames itself under the pointer

    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              uint32_t relleno, uint32_t texto_color, uint32_t marco, uint32_t resalte);
    void PaintWindow(CGFXDrawContext& dc) override;
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;

    CNXDate m_Fecha;                            // {0, 0, 0} on a day without the club's match
    uint16_t m_nEquipo = 0;                     // the club on a match day, else 0
    // A day of the month before or after the grid's own (the first week's run-over): drawn dimmed, a
    // match day's ground at half strength with its number in a colour that still reads on it.
    bool m_bOtroMes = false;
    CPantallaCalendario* m_pCalendario = nullptr;
    uint32_t m_nRelleno = kSinRelleno;
    uint32_t m_nMarco = 0xFFFFFFFFu;            // none
    uint32_t m_nResalte = 0;
};

// A date box: the weekday above, the day and the month's short name below, over the picture of its kind
// (0 a league, 1 a Spanish cup, 2 any other competition).
class CCuadroFecha : public CRORIridow {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const CNXDate& fecha, CColor semana, CColor dia, CColor mes,
              int tipo);
    void PaintWindow(CGFXDrawContext& dc) override;
    // The picture of a kind.
    static const char* RutaTipo(int tipo);

    CNXDate m_Fecha;
    int m_nTipo = 0;
    CColor m_cSemana, m_cDia, m_cMes;
};

// One row of the next matches' panel.
struct CFilaProximoPartido {
    CRORIridow m_Imagen;           // the competition's calendar picture
    CRORIridow m_Tira;             // the strip with the names, the competition and the round
    CRORIridow m_MarcoLocal, m_MarcoVisitante;
    CRORIridow m_EscudoLocal, m_EscudoVisitante;
    CGFXStaticControl m_Nombres;   // the dash line
    CGFXStaticControl m_NombreLocal, m_NombreVisitante;
    CGFXStaticControl m_Competicion, m_Ronda;
    CRORIridow m_Soporte;          // holds the date box
    CCuadroFecha m_Cuadro;
    void Cerrar();
};

// The window of a marked day's match.
class CVentanaDiaCalendario : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdOk = 10;
    ~CVentanaDiaCalendario() override;
    // Builds the window over the calendar for the club's match of that date; false when a control
    // cannot be made.
    bool Crear(CPantallaCalendario* dueno, uint16_t equipo, const CNXDate& fecha);
    void OnOk(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

    CGFXStaticControl& NombreLocal() { return m_NombreLocal; }
    CGFXStaticControl& NombreVisitante() { return m_NombreVisitante; }
    CGFXStaticControl& Raya() { return m_Raya; }
    CGFXStaticControl& LineaCompeticion() { return m_Competicion; }
    CGFXStaticControl& LineaRonda() { return m_Ronda; }
    CGFXStaticControl& Titulo() { return m_Titulo; }
    CRORIridow& ImagenDerecha() { return m_ImagenDerecha; }
    CRORIridow& BanderaVisitante() { return m_BanderaVisitante; }

private:
    CGFXSurface m_Fondo;
    CGFXSurface m_OkOn, m_OkOff, m_OkOnAlfa, m_OkOffAlfa;
    CGFXButtonControl m_Ok;
    CRORIridow m_Cabecera, m_Cuerpo;
    CGFXStaticControl m_Titulo, m_Raya, m_NombreLocal, m_NombreVisitante, m_Competicion, m_Ronda;
    CRORIridow m_MarcoBanderaLocal, m_MarcoBanderaVisitante, m_BanderaLocal, m_BanderaVisitante;
    CRORIridow m_ImagenIzquierda, m_ImagenDerecha, m_EscudoLocal, m_EscudoVisitante;
};

class CPantallaCalendario : public CPantallaCompSelector {
public:
    static constexpr int kIdPantalla = 922;
    static constexpr uint32_t kIdMesAnterior = 4;
    static constexpr uint32_t kIdMesSiguiente = 5;
    static constexpr uint32_t kIdDia = 6;
    // Interface sounds: a month arrow, the pointer over a marked day, a marked day opened.
    static constexpr int kSonidoMes = 75, kSonidoDiaMarcado = 25, kSonidoDia = 74;
    static constexpr int kMeses = 2, kSemanas = 5, kDias = 7;
    static constexpr int kMaxProximos = 4;
    static constexpr uint32_t kMarcoHoy = 0xD20000;
    static constexpr int kTamTooltip = 256;

    CPantallaCalendario();
    ~CPantallaCalendario() override;
    // Builds the screen for the club (which must not be null). Non-zero on success.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // Rebuilds the grids and the legend for the month of `mes` shown on the left.
    void ConstruirMeses(const CNXDate& mes);
    // Builds today's panel and the next matches; false when a control cannot be made or a next match is
    // no longer reported by its competition.
    bool ConstruirPaneles();

    // The online refresh rebuilds the months and the panels in place.
    bool PuedeRefrescar() override { return true; }
    void Refrescar() override;

    void MesAnterior(CRORIridow* control);
    void MesSiguiente(CRORIridow* control);
    void OnDia(CRORIridow* control);
    // Commands 1 to 3 (sent by the framework, no control of this screen has them): to the results,
    // the standings and the viewing screens.
    void OnResultados(CRORIridow* control);
    void OnClasificacion(CRORIridow* control);
    void OnVisionado(CRORIridow* control);

    // The club's match of a date: the first competition in list order that reports one, its match record
    // (null while the pairing awaits its draw) and the round text; null when the club does not play.
    // In an online game the first fixture of that date in the club's fixture list as the server sent
    // it; a fixture naming a competition or a club this game does not know is passed over.
    CCompeticion* BuscarPartidoDia(const CNXDate& fecha, CPartido*& partido, char* ronda, int tam) const;
    // The competition's line of the match last found by BuscarPartidoDia: online the fixture's
    // competition name, otherwise the club's group in the competition or its long name.
    void NombrePartidoDia(CCompeticion* c, char* texto, int tam) const;
    // The side that won the shoot-out of the match last found (its record given): true the home club.
    bool GanaLocalPenaltis(const CPartido& partido) const;
    // The club's fixture list of the online game (null outside one, or while the server has sent
    // another club's), and whether one of its fixtures is usable here.
    const CLista<CPartidoCalendarioOnline>* FixturesOnline() const;
    static bool FixtureUtil(const CPartidoCalendarioOnline& f);
    // The two grids' dates for the month shown on the left (day 1 of it); {0,0,0} marks an empty cell.
    static void DistribuirFechas(const CNXDate& mes, CNXDate (&celdas)[kMeses][kSemanas][kDias]);
    // Whether competition a goes before b in the legend, and whether they count alike.
    static bool Precede(const CDescriptorCompeticion& a, const CDescriptorCompeticion& b);
    static bool Iguales(const CDescriptorCompeticion& a, const CDescriptorCompeticion& b);
    // Orders competition ids for the legend (their descriptors through the competition list).
    static void OrdenarLeyenda(CLista<uint32_t>& ids);
    // The name of the club's group in the competition, or its long name.
    static void NombreCompeticionEquipo(CCompeticion* c, uint16_t equipo, char* texto, int tam);

    // For the tests and the day window.
    const CNXDate& PrimerMes() const { return m_PrimerMes; }
    const CNXDate& UltimoMes() const { return m_UltimoMes; }
    const CNXDate& MesMostrado() const { return m_MesMostrado; }
    const CNXDate& FechaCelda(int m, int s, int d) const { return m_aFechas[m][s][d]; }
    CBotonDiaCalendario& Celda(int m, int s, int d) { return m_aCeldas[m][s][d]; }
    CGFXButtonControl& Flecha(int i) { return i == 0 ? m_FlechaIzquierda : m_FlechaDerecha; }
    CGFXStaticControl& RotuloMes(int i) { return m_aRotulos[i]; }
    const CLista<uint32_t>& Leyenda() const { return m_Leyenda; }
    CGFXStaticControl* NombreLeyenda(int i) const { return m_NombresLeyenda[i]; }
    CBotonDiaCalendario* MuestraLeyenda(int i) const { return m_MuestrasLeyenda[i]; }
    int NumProximos() const { return m_nProximos; }
    CEtiquetaTextoBlanco& RotuloHoy() { return m_RotuloHoy; }
    CEtiquetaTextoBlanco& RotuloProximos() { return m_RotuloProximos; }
    CFilaProximoPartido& FilaProximo(int i) { return m_aFilas[i]; }
    const CNXDate& FechaProximo(int i) const { return m_aProximos[i].fecha; }
    CGFXStaticControl& HoyRaya() { return m_HoyRaya; }
    CGFXStaticControl& HoyLocal() { return m_HoyLocal; }
    CGFXStaticControl& HoyVisitante() { return m_HoyVisitante; }
    CGFXStaticControl& HoyCompeticion() { return m_HoyCompeticion; }
    CGFXStaticControl& HoyRonda() { return m_HoyRonda; }

    GFXW_MAPA_MENSAJES();

private:
    struct CProximo {
        CNXDate fecha;
        CPartido partido;           // a copy, or the blank record of a pairing awaiting its draw
        int32_t competicion = 0;
        int fixture = -1;           // online: its place in the club's fixture list
    };
    bool Crear(CRORIridow* padre, CEquipo* equipo);
    void BorrarLeyenda();
    void MarcarCelda(int m, int s, int d);
    void CrearLeyenda();
    bool ConstruirHoy();
    bool ConstruirFila(int k);

    CNXDate m_PrimerMes, m_UltimoMes, m_MesMostrado;
    CRORIridow m_aVentanasMes[kMeses];
    CGFXStaticControl m_aRotulos[kMeses];
    CGFXStaticControl m_aDiasSemana[kMeses][kDias];
    CNXDate m_aFechas[kMeses][kSemanas][kDias];
    CBotonDiaCalendario m_aCeldas[kMeses][kSemanas][kDias];
    CGFXButtonControl m_FlechaIzquierda, m_FlechaDerecha;
    CGFXSurface m_aFlechas[8];
    CLista<uint32_t> m_Leyenda;
    CLista<CGFXStaticControl*> m_NombresLeyenda;
    CLista<CBotonDiaCalendario*> m_MuestrasLeyenda;

    // Today's panel.
    CRORIridow m_PanelHoy, m_HoyCabecera, m_HoyCuerpo;
    CGFXStaticControl m_HoyRaya, m_HoyLocal, m_HoyVisitante, m_HoyCompeticion, m_HoyRonda;
    CRORIridow m_HoyMarcoLocal, m_HoyMarcoVisitante, m_HoyBanderaLocal, m_HoyBanderaVisitante;
    CRORIridow m_HoyEscudoLocal, m_HoyEscudoVisitante, m_HoyImagenIzquierda, m_HoyImagenDerecha;
    // The side captions beside the two panels, reading upwards.
    CEtiquetaTextoBlanco m_RotuloHoy, m_RotuloProximos;
    // The next matches.
    CRORIridow m_PanelProximos;
    CFilaProximoPartido m_aFilas[kMaxProximos];
    CProximo m_aProximos[kMaxProximos];
    int m_nProximos = 0;
    // Online: the record made from the fixture last found and that fixture.
    mutable CPartido m_PartidoOnline;
    mutable const CPartidoCalendarioOnline* m_pFixture = nullptr;
};

