// CCabeceraRondas: the strip above a cup's results page: the cup's name, the name of the round on view
// and the two arrows that step to the previous and the next round, with the cup's results emblem
// beside it. Each cup configures it with its own values.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/ventanagrafico.h"
#include "screens/mapamensajes.h"

class CCompeticion;

// What the header asks of the page that owns it.
class CPaginaRondas {
public:
    // The cup's phase as the cup keeps it.
    virtual int GetFaseCopa() const = 0;
    // Shows round r (closing what the page shows first).
    virtual void MostrarRonda(int r) = 0;
    // The cup's first round that can be shown: no previous arrow leads below it.
    virtual int PrimeraRondaCopa() const { return 0; }
    // The page's own cup: its emblem stands in when the header's cup is not in the list.
    virtual CCompeticion* CopaRondas() const { return nullptr; }

protected:
    ~CPaginaRondas() = default;
};

// One cup's values of the header.
struct CConfigCabeceraRondas {
    const char* const* titulo;   // the cup's title text
    CRectangulo anterior;        // the previous arrow, in the header
    int32_t idCopa;              // the cup whose results emblem shows beside the header
    int ultimaRonda;             // the final's round
    int faseTerminada;           // the cup's phase once finished: shown as the final
    int primeraConAnterior;      // the rounds below it have no previous round to go to
    CPunto posicion;             // where the page opens the header
    CPunto emblema;              // the point of the screen the emblem is centred on
    const char* (*nombreRonda)(int ronda);
    // Where the cups differ from the usual strip.
    CRectangulo siguiente = CRectangulo(329, -1, 348, 18);          // the next arrow, in the header
    CRectangulo rcNombre = CRectangulo(CPunto(254, 3), CTamano(95, 13));  // the round's name
    int anchoTitulo = 236;
    bool subirFlechas = true;  // the arrows raised above the header's other children
    bool conEmblema = true;     // without: no emblem is made (and none is missed)
    bool emblemaDelante = false;  // a move brings the emblem in front of its sibling windows
    bool moverEmblema = true;     // a move of the header takes the emblem along
};

class CCabeceraRondas : public CGFXDialog {
public:
    static constexpr uint32_t kIdAnterior = 3;
    static constexpr uint32_t kIdSiguiente = 4;
    static constexpr int kAncho = 534;
    static constexpr int kAlto = 19;
    static constexpr const char* kTextoError = "ERROR";

    explicit CCabeceraRondas(const CConfigCabeceraRondas& config) : m_config(config) {}
    ~CCabeceraRondas() override;

    // Builds the header at (x, y) of the screen for the page; false when the header, one of its two
    // texts, one of its arrows or the emblem cannot be created.
    bool Crear(CRORIridow* pantalla, int x, int y, CPaginaRondas* pagina);
    // Shows round r: its name, the page's view of it and the arrows (the previous one from the first
    // round that has one before it, the next one while the cup's phase has passed the round). The
    // finished phase shows the final; a round outside the cup shows "ERROR" and changes nothing else.
    virtual void SetRonda(int r);
    // Commands 3 and 4; both end with open mode 4 on the main window.
    virtual void RondaAnterior(CRORIridow* control = nullptr);
    virtual void RondaSiguiente(CRORIridow* control = nullptr);
    // Moves the header (its size kept) to (x, y) and the emblem's top-left corner to (x - 10, y - 14);
    // the title then stands clear of the emblem.
    void Mover(int x, int y);
    // The title centred in its place, or, where the emblem would cover its start, right of the
    // emblem (narrowed or shortened to fit).
    void ApartarTituloDelEmblema();
    // The round arrows beside the round's name: an arrow that reaches into the name's box is moved
    // sideways (its size and height kept) to stand just outside it, so that a name as wide as its box
    // never runs under an arrow.
    static void FlechasFueraDelNombre(const CRectangulo& nombre, CRectangulo& anterior, CRectangulo& siguiente);

    int GetRonda() const { return m_nRonda; }
    // The round value before any round is shown.
    int RondaNinguna() const { return m_config.ultimaRonda + 2; }
    const CConfigCabeceraRondas& Config() const { return m_config; }
    CGFXStaticControl& Titulo() { return m_titulo; }
    CGFXStaticControl& NombreRonda() { return m_nombreRonda; }
    CGFXButtonControl& Anterior() { return m_anterior; }
    CGFXButtonControl& Siguiente() { return m_siguiente; }
    CVentanaGrafico& Emblema() { return m_emblema; }
    // Whether the bar, the arrows and their masks were all found.
    bool ImagenesCargadas() const;

    GFXW_MAPA_MENSAJES();

protected:
    static void ActivarFlecha(CGFXButtonControl& flecha, bool activa);
    static void ModoApertura();
    // The header's own bar and its mask (a header with a second layout puts them back).
    CGFXSurface& Barra() { return m_barra; }
    CGFXSurface& BarraAlfa() { return m_barraAlfa; }

    CConfigCabeceraRondas m_config;
    int m_nRonda = 0;
    CPaginaRondas* m_pPagina = nullptr;

private:
    CVentanaGrafico m_emblema;
    CGFXStaticControl m_titulo;
    CGFXStaticControl m_nombreRonda;
    // The bar and its mask; each arrow's off, on, on mask and off mask.
    CGFXSurface m_barra, m_barraAlfa;
    CGFXSurface m_aAnterior[4], m_aSiguiente[4];
    CGFXButtonControl m_anterior;
    CGFXButtonControl m_siguiente;
};
