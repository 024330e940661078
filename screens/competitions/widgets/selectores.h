// The strips with which a competition page steps through its matchdays or dates: the matchday strip
// and date strip of the results pages, the matchday bar and day bar of the standings pages.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/ventanagrafico.h"
#include "screens/mapamensajes.h"

class CPaginaJornada;
class CPaginaClasificacion;
class CNXDate;

// What every strip shares: the value shown, the last value the next arrow leads to, the two arrows,
// the labels and pictures, and the exchange with the owner page. Showing a value writes it, tells the
// owner once and updates the arrows; the owner calls the strip back only for a value it did not show
// before, so one step makes one nested call each way.
class CSelectorBase : public CGFXDialog {
public:
    static constexpr uint32_t kIdAnterior = 1;
    static constexpr uint32_t kIdSiguiente = 2;

    GFXW_MAPA_MENSAJES();

    uint32_t GetActual() const { return m_nActual; }
    uint32_t GetMaximo() const { return m_nMaximo; }
    CGFXButtonControl& FlechaAnterior() { return m_anterior; }
    CGFXButtonControl& FlechaSiguiente() { return m_siguiente; }
    CGFXStaticControl& EtiquetaValor() { return m_valor; }
    CGFXStaticControl& EtiquetaTitulo() { return m_titulo; }
    CGFXStaticControl& EtiquetaSegunda() { return m_segunda; }

    // The arrows' handlers: one step back or on, when there is one, then the main window's open mode 4.
    void Anterior(CRORIridow* control);
    void Siguiente(CRORIridow* control);

protected:
    // Shows v: stores it, writes its text, tells the owner, updates the arrows.
    void Mostrar(uint32_t v);
    // The value's text (at most 255 characters) and the owner's part in showing it.
    virtual void TextoValor(uint32_t v, char* texto, int tam) = 0;
    virtual void AvisarPagina(uint32_t v) = 0;
    // A stepped value: the matchday bar shows it without the half-season display.
    virtual void MostrarPaso(uint32_t v) { Mostrar(v); }
    void ActualizarFlechas();
    // Moves the value down to m when it is above, then sets the maximum.
    void Limitar(uint32_t m);
    // The arrows' pictures, the arrows themselves (raised over the labels) at the given rectangles.
    bool CrearFlechas(const CRectangulo& rcAnterior, const CRectangulo& rcSiguiente);
    // A copy of `mascara` (8 bits) at a third of its opacity into `apagada`; false without one.
    static bool MascaraApagada(CGFXSurface& apagada, const CGFXSurface& mascara);
    bool CrearEtiqueta(CGFXStaticControl& e, const CRectangulo& rc, const char* texto, uint32_t estilo,
                       const char* fuente, CColor color, bool atributoCero);
    static void FechaTexto(const CNXDate& fecha, char* texto, int tam);

    uint32_t m_nActual = 1;
    uint32_t m_nMaximo = 1;
    CGFXStaticControl m_titulo;
    CGFXStaticControl m_segunda;
    CGFXStaticControl m_valor;
    CGFXButtonControl m_anterior;
    CGFXButtonControl m_siguiente;
    CGFXSurface m_fondo, m_fondoMascara;
    CGFXSurface m_anteriorOff, m_anteriorOffMascara, m_anteriorOn, m_anteriorOnMascara;
    CGFXSurface m_siguienteOff, m_siguienteOffMascara, m_siguienteOn, m_siguienteOnMascara;
    // The masks an arrow that is off is drawn through: its own at a third.
    CGFXSurface m_anteriorApagadoMascara, m_siguienteApagadoMascara;
};

// The 592-pixel strips of the results pages, with the competition's results emblem.
class CSelectorResultadosBase : public CSelectorBase {
public:
    CVentanaGrafico& Emblema() { return m_emblema; }

protected:
    bool CrearTira(CRORIridow* padre, int x, int y, CPaginaJornada* pagina, uint32_t primero, uint32_t maximo,
                   const char* titulo, bool conJornada);
    // Both strips step through the page's matchdays: the owner is told the matchday shown.
    void AvisarPagina(uint32_t v) override;
    CPaginaJornada* m_pPagina = nullptr;
    CVentanaGrafico m_emblema;
};

class CSelectorJornada : public CSelectorResultadosBase {
public:
    bool Crear(CRORIridow* padre, int x, int y, CPaginaJornada* pagina, uint32_t primero, uint32_t maximo,
               const char* titulo);
    void PonerJornada(uint32_t n) { Mostrar(n); }

protected:
    void TextoValor(uint32_t v, char* texto, int tam) override;
};

class CSelectorFecha : public CSelectorResultadosBase {
public:
    bool Crear(CRORIridow* padre, int x, int y, CPaginaJornada* pagina, uint32_t primero, uint32_t maximo,
               const char* titulo);
    void PonerIndice(uint32_t n) { Mostrar(n); }

protected:
    void TextoValor(uint32_t v, char* texto, int tam) override;
};

// The 333-pixel bars of the standings pages: limited by PonerMaximo, 8 pixels further right for the
// competitions of country 36.
class CBarraBase : public CSelectorBase {
public:
    void PonerMaximo(uint32_t m) { Limitar(m); }

protected:
    bool CrearBarra(CRORIridow* padre, int x, int y, const char* titulo, CPaginaClasificacion* pagina,
                    uint32_t primero, uint32_t maximo, bool dia);
    // Both bars step through the page's matchdays: the owner is told the matchday shown.
    void AvisarPagina(uint32_t v) override;
    CPaginaClasificacion* m_pPagina = nullptr;
};

class CBarraJornada : public CBarraBase {
public:
    bool Crear(CRORIridow* padre, int x, int y, const char* titulo, CPaginaClasificacion* pagina, uint32_t primero,
               uint32_t maximo);
    // With the half-season flag, matchdays from 20 on are shown counted from 1 (the page is still told v).
    void PonerJornada(uint32_t n, bool mediaTemporada = false);

protected:
    void TextoValor(uint32_t v, char* texto, int tam) override;
    void MostrarPaso(uint32_t v) override { PonerJornada(v, false); }

private:
    bool m_bMediaTemporada = false;
};

class CSelectorDia : public CBarraBase {
public:
    bool Crear(CRORIridow* padre, int x, int y, const char* titulo, CPaginaClasificacion* pagina, uint32_t primero,
               uint32_t maximo);
    void PonerDia(uint32_t n) { Mostrar(n); }

protected:
    void TextoValor(uint32_t v, char* texto, int tam) override;
};
