// CVentanaPartidoUnico: the results pages of the competitions of one match (the Charity Shield, the
// one-match summer trophies, the Italian, French and European super cups and the Intercontinental cup), of three matches between three clubs (the two three-club summer
// trophies) and of two legs (the Spanish super cup). One class; a row of the member table tells the
// pages apart, and a small reader per competition hands the page its matches and its winner.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cajapartido.h"
#include "screens/competitions/widgets/infopartido.h"
#include "screens/competitions/widgets/paginasliga.h"

class CCompeticion;
class CPartido;

// What a page reads of its competition: the match, the three matches or the two legs, and the winner.
struct CLecturaPartidoUnico {
    static constexpr int kMaxPartidos = 3;
    const CPartido* partidos[kMaxPartidos] = {};
    int n = 0;
    uint16_t campeon = 0;
};
// False when the competition is not of the reader's class.
using FnLeerPartidoUnico = bool (*)(CCompeticion& competicion, CLecturaPartidoUnico& lectura);

enum class EFormaPartidoUnico : uint8_t {
    kTrofeo,     // a title bar with its title, one match box
    kCharity,    // the same with the title on the screen over the bar
    kTres,       // three rows of matches
    kIdaVuelta,  // two match boxes, first leg and second leg
};

// When the results screen may open the page.
enum class EAperturaPartidoUnico : uint8_t {
    kSiempre,
    kJugado,      // the match is played
    kEmparejado,  // the first match has both its clubs
};

struct CMiembroPartidoUnico {
    int32_t idCompeticion;
    const char* etiqueta;
    EFormaPartidoUnico forma;
    const char* const* titulo;  // null: the competition's name
    CRectangulo cajaTitulo;     // inside the bar (trophies, super cup) or on the screen (Charity, three clubs)
    int xRotulo;                // left edge of the winner panel
    bool ajustesTrofeo;         // the trophy window's two display settings
    EAperturaPartidoUnico apertura;
    const char* fondo;
    FnLeerPartidoUnico leer;
    // The title's colour in the bar (none: the engine's default) and the point the results banner is
    // centred on.
    CColor colorTitulo = CColor(200, 220, 240);
    CPunto centroBanner = CPunto(30, 90);
};

// A score of the three-club pages: its text in the cell's 13 x 15 box.
class CCasillaGoles : public CGFXStaticControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

class CVentanaPartidoUnico : public CPaginaResultadosBase {
public:
    static constexpr int kFilas = 3;

    explicit CVentanaPartidoUnico(const CMiembroPartidoUnico& miembro) : m_miembro(miembro) {}
    ~CVentanaPartidoUnico() override;

    bool PuedeAbrir(CGFXDialog* padre, CCompeticion* competicion) override;
    // False when the competition is not the page's (its id and its class), when the page's own competition is not in the
    // game's list, or when the banner window cannot be created.
    bool Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    CCompeticion* GetCompeticion() override { return m_pCompeticion; }

    static constexpr int kNumMiembros = 14;
    static const CMiembroPartidoUnico kMiembros[kNumMiembros];
    static const CMiembroPartidoUnico* Miembro(int32_t idCompeticion);
    // Puts a page of each entry's competition into the table of page makers.
    static void Instalar();

    const CMiembroPartidoUnico& GetMiembro() const { return m_miembro; }
    CGFXStaticControl& Barra() { return m_barra; }
    CGFXStaticControl& Titulo() { return m_titulo; }
    CPanelTexto& Ganador() { return m_ganador; }
    CRORIridow& Trofeo() { return m_trofeo; }
    CInfoPartido& Info() { return m_info; }
    CCajaPartido& Caja(int i) { return m_aCajas[i & 1]; }
    // The three-club rows: side 0 home, 1 away.
    CGFXStaticControl& Etiqueta(int fila) { return m_aEtiquetas[fila]; }
    CGFXStaticControl& Nombre(int fila, int lado) { return m_aNombres[2 * fila + (lado & 1)]; }
    CGFXStaticControl& Escudo(int fila, int lado) { return m_aEscudos[2 * fila + (lado & 1)]; }
    CCasillaGoles& Goles(int fila, int lado) { return m_aGoles[2 * fila + (lado & 1)]; }

private:
    void TituloEnBarra(const char* texto, bool marca);
    void TituloEnPantalla(const char* texto, CColor color);
    void CargarFondo();
    void CajaUnica(const CPartido& partido);
    void CajasIdaVuelta(const CLecturaPartidoUnico& l);
    void FilasTres(const CLecturaPartidoUnico& l);
    // The big trophy of the competition centred on (188, 383); only when its file exists with `siExiste`.
    void TrofeoGrande(CCompeticion& propia, bool siExiste);
    void CerrarTodo();

    const CMiembroPartidoUnico& m_miembro;
    CCompeticion* m_pCompeticion = nullptr;
    uint16_t m_nModo = 0;
    uint16_t m_nEquipo = 0;
    CGFXStaticControl m_barra;
    CGFXStaticControl m_titulo;
    CGFXSurface m_imgBarra, m_mascaraBarra;
    CPanelTexto m_ganador;
    CRORIridow m_trofeo;
    CGFXSurface m_imgTrofeo;
    CInfoPartido m_info;
    CCajaPartido m_aCajas[2];
    CGFXStaticControl m_aEtiquetas[kFilas];
    CGFXStaticControl m_aNombres[2 * kFilas];
    CGFXStaticControl m_aEscudos[2 * kFilas];
    CCasillaGoles m_aGoles[2 * kFilas];
};
