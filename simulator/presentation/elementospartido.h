// The small elements of the in-match display: the tactic-name panels "h" and "i", the incident box
// "j", the controlled player's panel "k" with his energy, and the player selection "s"; the timed
// showing they share.
#pragma once
#include <cstdint>

#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/menuspartido.h"

class CSimulador;

// The fill value of a timed element's start and duration while it is not shown for a time.
constexpr uint32_t kSinTiempoMenu = 0xCACACACAu;

// A menu shown for a time: hidden on its first draw after start + duration.
class CMenuTemporal : public CGFX3DMenu {
public:
    void MostrarDurante(uint32_t ms);
    // True while shown; false (and hidden, with the fill values) once the time is over.
    bool SigueVisible();
    uint32_t m_nInicio = kSinTiempoMenu, m_nDuracion = kSinTiempoMenu;
};
// Shows a timed element for `duracion` ms from now.
void MostrarMenuTemporal(CMenuTemporal* menu, uint32_t duracion);

class CPanelTactica : public CMenuTemporal {
public:
    CPanelTactica();
    ~CPanelTactica() override;
    void PonerTexto(const char* texto, int lado);
    void CambiarTexto(const char* texto) { m_Texto.PonTexto(texto); }
    void Distribuir();
    // The position pulled back into a screen of that size (one pixel beyond flush at the far edges).
    void Encajar(int ancho, int alto);
    void Dibuja(CGFX3DDevice& d) override;
    int Lado() const { return m_nLado; }
    CGFX3DMenuOption& Texto() { return m_Texto; }
    const CGFX3DSprite& Icono() const { return m_Icono; }

private:
    CGFX3DSprite m_Icono;
    CGFX3DMenuOption m_Texto;
    int m_nLado = 0;
};

// The replay's caption "w": a view's name as the player picks it, and the views' keys as the
// controlled replay starts, one line on black centred above the control strip.
class CLeyendaRepeticion : public CMenuTemporal {
public:
    CLeyendaRepeticion();
    void PonerTexto(const char* texto);
    // Centred on a screen of that width, its bottom 4 pixels above the strip's top.
    void Colocar(int ancho, int alto);
    void Dibuja(CGFX3DDevice& d) override;
    CGFX3DMenuOption& Texto() { return m_Texto; }

private:
    CGFX3DMenuOption m_Texto;
};
// Shows the replay's caption for `ms` (made on first use; none without the menus' resources).
void MostrarLeyendaRepeticion(CSimulador& sim, const char* texto, uint32_t ms);

class CMensajeIncidencia : public CMenuTemporal {
public:
    CMensajeIncidencia();
    void PonerIcono(const SArea3D& area) { m_Icono.PonAreaTextura(area); }
    // The lines' texts; the box widens past its 210 pixels for a line longer than its own width.
    void PonerNombre(const char* texto);
    void PonerTipo(const char* texto);
    // Bottom left: (5, H - height - 6) with 3D hardware, (1, H - height - 2) without; a box widened
    // so far that it would reach the controlled man's panel centred along the bottom of a picture
    // `ancho` wide stands above that panel instead. While the board after a goal covers the bottom
    // `tapadas` rows, centred over its strip, clear of the scorer boxes above its ends.
    void Colocar(int alto, bool hardware, int ancho = 0, int tapadas = 0);
    void Dibuja(CGFX3DDevice& d) override;
    CGFX3DMenuOption& Nombre() { return m_Nombre; }
    CGFX3DMenuOption& Tipo() { return m_Tipo; }
    const CGFX3DSprite& Icono() const { return m_Icono; }

private:
    void Ajustar();
    CGFX3DSprite m_Icono;
    CGFX3DMenuOption m_Nombre, m_Tipo;
};

class CBarrasEnergia : public CGFX3DMenu {
public:
    static constexpr int kAncho = 180, kAlto = 30;
    CBarrasEnergia();
    void PonerTexto(const char* texto) { m_Nombre.PonTexto(texto); }
    void PonerValor(float v) { m_Barra.PonValor(v); }
    float Valor() const { return m_Barra.Valor(); }
    void Colocar(int ancho, int alto);
    void Dibuja(CGFX3DDevice& d) override;
    CGFX3DMenuOption& Nombre() { return m_Nombre; }

private:
    CGFX3DBarraProgreso m_Barra;
    CGFX3DMenuOption m_Nombre;
    CGFX3DSprite m_Marco;
};

class CMenuJugadores : public CGFX3DMenuAlfa {
public:
    static constexpr int kNumOpciones = 11;
    CMenuJugadores();
    // The simulator moves the mark itself.
    void EvTeclaArriba() override {}
    void EvTeclaAbajo() override {}
    // The match goes on while a taker is chosen.
    bool QuieroPararJuego() override { return false; }
    void PonerTextoOpcion(const char* texto, int i);
    // Options 0..n-1 enabled, the rest disabled.
    void ActivarOpciones(int n);
    void MarcarJugador(int i);
    int Marcado() const { return m_nMarcado; }
    COpcionMenu3D& OpcionJugador(int i) { return m_aOpciones[i]; }

private:
    COpcionMenu3D m_aOpciones[kNumOpciones];
    int m_nMarcado = 0;
};

// The incident box's kind line as the match writes it, by the engine's language index (0 to 6): an
// incident's (1 to 8), a period's end (0 to 3) or a card's (0 booking, 1 sending-off, 2 second
// booking); "" outside them.
enum class ERotuloAviso { kIncidente, kPeriodo, kTarjeta };
const char* RotuloAviso(ERotuloAviso tipo, int fila, int idioma);

// The per-frame layer's part: the incident box shown for four seconds (icon area by the simulator's
// kind 0..4), the controlled player's panel and the player selection refreshed from the match.
void MostrarIncidencia(CSimulador& sim, int tipo, const char* nombre, const char* texto);
void ActualizarElementosPartido(CSimulador& sim);
// The tactic-name panel of a side, shown for a second ("h" for side 1 at the right, "i" otherwise).
void MostrarNombreTactica(CSimulador& sim, int lado, const char* texto);
