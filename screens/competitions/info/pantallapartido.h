// CPantallaPartido (screen 942): the state of a human-managed club's match at a break or at its end:
// both clubs with badges, managers and score, each side's goals and cards, the stadium, the crowd, the
// weather and the pitch, the man of the match and a shoot-out's winner. Its buttons open the line-up,
// tactics or statistics of either club (the match-day loop runs them and comes back here).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CPartido;

// A button's caption and the face it takes: whole on one line in the buttons' own face where it fits
// `ancho` by `alto` pixels, else on two lines broken at the space nearest its middle in that face,
// else on one line in the largest narrower face in which it fits, else on two lines in the largest
// face whose lines fit, else whole in the smallest face.
struct SRotuloEnBoton {
    std::string sTexto;
    const char* szFuente = nullptr;
};
SRotuloEnBoton RotuloQueCabe(const char* texto, int ancho, int alto);
// A statistics button's caption for a button `ancho` (less its side margins) by `alto` pixels: its
// club's name in capitals, then the caption on a second line, in the largest of the same faces in
// which both lines fit and their ink, centred, keeps `margen` pixels clear above and below; a name
// too long even for the smallest face is shortened with dots. Without a name, the caption alone as
// RotuloQueCabe gives it.
SRotuloEnBoton RotuloEstadisticasDe(const char* club, int ancho, int alto, int margen);

// One goal of a side's column: a goal of the side's own players, or an own goal of the other side's.
struct CGolPartido {
    uint16_t m_nJugador = 0;
    uint16_t m_nEquipo = 0;
    int32_t m_nTipo = 0;
    uint8_t m_nMinuto = 0;
    uint8_t m_bPropia = 0;
};

// One card of a side's column: 1 a booking, 2 a sending-off.
struct CTarjetaPartido {
    static constexpr int32_t kAmarilla = 1;
    static constexpr int32_t kExpulsion = 2;
    static constexpr int32_t kSegundaAmarilla = 3;  // a second booking, which sends the player off
    int32_t m_nTipo = 0;
    uint8_t m_nMinuto = 0;
    uint16_t m_nEquipo = 0;
    uint16_t m_nJugador = 0;
};

// A line of an event column: a goal, or a card picture with the player and the minute.
class CLineaSuceso : public CRORIridow {
public:
    enum Tipo : uint32_t { kVacia = 0, kGol = 1, kAmarilla = 2, kSegundaAmarilla = 3, kRoja = 4 };

    int Crear(CRORIridow* padre, const CRectangulo& rc);
    // The card pictures (owned by the screen): yellow, red, their mask, second yellow and its mask.
    void PonerTarjetas(const CGFXSurface* amarilla, const CGFXSurface* roja, const CGFXSurface* mascara,
                       const CGFXSurface* segunda, const CGFXSurface* mascaraSegunda);
    void Poner(uint32_t jugador, uint32_t minuto, uint32_t tipo, uint8_t propia);
    void Vaciar() { Poner(0, 0, kVacia, 0); }
    uint32_t GetJugador() const { return m_nJugador; }
    uint32_t GetMinuto() const { return m_nMinuto; }
    uint32_t GetTipo() const { return m_nTipo; }
    uint8_t GetPropia() const { return m_bPropia; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    uint32_t m_nJugador = 0;
    uint32_t m_nMinuto = 0;
    uint32_t m_nTipo = kVacia;
    uint8_t m_bPropia = 0;
    const CGFXSurface* m_pAmarilla = nullptr;
    const CGFXSurface* m_pRoja = nullptr;
    const CGFXSurface* m_pMascara = nullptr;
    const CGFXSurface* m_pSegunda = nullptr;
    const CGFXSurface* m_pMascaraSegunda = nullptr;
};

class CPantallaPartido : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 942;
    static constexpr int kFilasGoles = 8;
    // The clubs' names over the score: the home one ends, the away one starts, a gap apart.
    static constexpr int kFinNombreLocal = 302;
    static constexpr int kInicioNombreVisitante = 323;
    static constexpr int kFilasTarjetas = 3;
    static constexpr uint32_t kIdScroll = 7;
    // The nested end-of-matchday results (offered only when every country's competitions are played).
    static constexpr uint32_t kIdResultadosGlobales = 8;
    // The columns, in the order of the scroll bars.
    enum Columna { kTarjetasLocal, kGolesLocal, kTarjetasVisitante, kGolesVisitante, kColumnas };
    // The six club buttons: line-up, tactics, statistics of the home club, then of the away club.
    static constexpr uint32_t kIdsBotones[6] = {1, 2, 3, 4, 5, 6};

    // Builds the screen for the current match in a state (1..4 end of a half or of a half of extra
    // time, 5 end of the shoot-out, 6 end of the match, 7 a break with no title); 0 without a current
    // match, with a club id 0, or when the base screen cannot be built.
    int Init(CRORIridow* padre, CEquipo* equipo, int estado) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    // The goals of each side (own goals go to the side they count for; shoot-out kicks to no one),
    // and the cards of each side, both by minute.
    static void GolesPorLado(const CPartido& partido, std::vector<CGolPartido>& local,
                             std::vector<CGolPartido>& visitante);
    static std::vector<CTarjetaPartido> TarjetasDe(const CPartido& partido, uint16_t equipo);
    // The line kind a card entry shows: a straight sending-off red, a player's second booking the
    // second yellow (the yellow and red card together), else yellow.
    static uint32_t TipoLineaTarjeta(const std::vector<CTarjetaPartido>& tarjetas, size_t i);

    // Shows a column from an entry on.
    void MostrarColumna(int columna, int primera);
    void OnScroll(CRORIridow* control);
    void OnBotonClub(CRORIridow* control);
    void OnSeguir(CRORIridow* control);
    void OnResultadosGlobales(CRORIridow* control);

    CLineaSuceso& Linea(int columna, int fila);
    CScrollBarKlb& Barra(int columna) { return m_aBarras[columna]; }
    bool TieneBarra(int columna) const { return m_aBarras[columna].IsCreated(); }
    CBotonImagen& Boton(int i) { return m_aBotones[i]; }
    CBotonImagen& BotonResultados() { return m_BotonResultados; }
    CGFXStaticControl& TituloEstado() { return m_TituloEstado; }
    CGFXStaticControl& Ganador() { return m_Ganador; }
    CGFXStaticControl& Dato(int i) { return m_aDatos[i]; }
    CGFXStaticControl& MejorTitulo() { return m_MejorTitulo; }
    CGFXStaticControl& MejorNombre() { return m_MejorNombre; }
    CGFXStaticControl& MejorClub() { return m_MejorClub; }
    // The "Player 1"/"Player 2" labels beside the managers' names (made in a match of two players).
    CGFXStaticControl& EtiquetaJugador(bool local) { return local ? m_Jug1 : m_Jug2; }
    size_t NumGoles(bool local) const { return (local ? m_aGolesLocal : m_aGolesVisitante).size(); }
    size_t NumTarjetas(bool local) const { return (local ? m_aTarjetasLocal : m_aTarjetasVisitante).size(); }

    GFXW_MAPA_MENSAJES();

private:
    void CrearBotonClub(int indice, const char* texto, const CRectangulo& rc);
    // A statistics button: the caption and the name of the club it is for.
    void CrearBotonEstadisticas(int indice, const CEquipo* club, const CRectangulo& rc);
    void CrearDato(CGFXStaticControl& s, const CRectangulo& rc, const char* texto, CColor color);
    void DibujarEscudo(CGFXDrawContext& dc, uint16_t equipo, int cx, int cy);

    CPartido* m_pPartido = nullptr;
    CGFXSurface m_BotonOff, m_BotonOn, m_BotonOffAlfa, m_BotonOnAlfa;
    CGFXSurface m_Amarilla, m_Roja, m_MascaraTarjeta, m_Segunda, m_MascaraSegunda;
    CBotonImagen m_aBotones[6];
    CBotonImagen m_BotonResultados;
    CScrollBarKlb m_aBarras[kColumnas];
    CLineaSuceso m_aGolesLocal_[kFilasGoles], m_aGolesVisitante_[kFilasGoles];
    CLineaSuceso m_aTarjetasLocal_[kFilasTarjetas], m_aTarjetasVisitante_[kFilasTarjetas];
    std::vector<CGolPartido> m_aGolesLocal, m_aGolesVisitante;
    std::vector<CTarjetaPartido> m_aTarjetasLocal, m_aTarjetasVisitante;
    CCabeceraFechaTitulo m_FechaTitulo;
    CGFXStaticControl m_TituloEstado;
    CGFXStaticControl m_aDatos[5];  // stadium, spectators, attendance, weather, pitch
    CGFXStaticControl m_Jug1, m_Manager1, m_Jug2, m_Manager2;
    CGFXStaticControl m_MejorTitulo, m_MejorNombre, m_MejorClub;
    CGFXStaticControl m_Ganador;
    CGFXSurface m_MascaraLocal, m_MascaraVisitante;
};

