// The toggle of a page of eight groups between groups A to D and E to H: the groups button over its
// box and the eight letters beside the tables. Each page says what the button does and how the
// letters of the half on show look.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/tablagrupos.h"
#include "screens/mapamensajes.h"

class CSelectorMitades : public CGFXDialog {
public:
    static constexpr uint32_t kIdCambiar = 6;
    // The button's caption: the letters of the half it brings.
    static constexpr const char* kRotuloPrimeraMitad = "A - D";
    static constexpr const char* kRotuloSegundaMitad = "E - H";

    GFXW_MAPA_MENSAJES();

    // The groups button (command 6): the page shows the other half, as each page's selector says.
    virtual void CambiarGrupos(CRORIridow* control = nullptr) = 0;

    // Where a page's selector takes its pictures and puts its letters: the left column's x, each
    // row's y, and the letters' font (null: the page sets it as it marks the half).
    struct CDiseno {
        const char* m_szCarpeta;
        int m_nXIzquierda;
        int m_anY[4];
        const char* m_szFuente;
    };

    void Close() override;

    CGFXButtonControl& Boton() { return m_boton; }
    CGFXStaticControl& Letra(int i) { return m_aLetras[i & 7]; }
    bool Alternado() const { return m_bAlternado; }
    void PonerAlternado(bool a) { m_bAlternado = a; }

protected:
    // The selector at its place on the page, the button pressed in; false when a window fails.
    bool CrearSelector(CRORIridow* padre, const CDiseno& diseno);
    // Letter i white when it is in the half on show, else grey (with the font for each, if any).
    void ColorearLetras(bool segunda, const char* fuenteElegida, const char* fuenteOtra);

    bool m_bAlternado = true;
    CGFXButtonControl m_boton;
    CRORIridow m_caja;
    CGFXStaticControl m_aLetras[8];
    CGFXSurface m_on, m_off, m_alfa, m_imagenCaja, m_alfaCaja;
};

// The parts a page of eight groups adds over the results page: the selector, the four tables and
// the eight match boxes of the matchday.
namespace PiezasMitades {
// The folder of the group pages' pictures (the selector's, the group layout's header bar), and their
// background.
constexpr const char* kCarpetaGrupos = "Graficos\\comps\\resultados copa de europa\\liguilla1\\";
constexpr const char* kFondoGrupos = "Graficos\\comps\\resultados copa de europa\\liguilla1\\fondo_liguilla1y2.jpg";
// The four tables show groups 1 to 4 of the half (0: A to D, 1: E to H).
void TitularTablas(CTablaGrupos (&tablas)[4], int mitad);
// The four tables (groups 1 to 4, four rows each) and the eight match boxes beside them, made at their
// places on the page.
void CrearTablasYCajas(CRORIridow* padre, CTablaGrupos (&tablas)[4], CCajaPartidoGrupo (&cajas)[8]);
// Closes the parts that are open: the selector, then the boxes and tables from the last.
void Cerrar(CSelectorMitades& selector, CCajaPartidoGrupo (&cajas)[8], CTablaGrupos (&tablas)[4]);
// How many of the parts are open.
int Abiertas(const CSelectorMitades& selector, const CCajaPartidoGrupo (&cajas)[8], const CTablaGrupos (&tablas)[4]);
}  // namespace PiezasMitades
