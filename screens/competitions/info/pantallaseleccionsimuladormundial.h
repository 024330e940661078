// The virtual competition set-up (984): the kind (league or cup, one leg or two), the number of teams
// and, for every place, a real club and whether a human manager or the computer runs it. The choices
// live in a static selection that outlives the screen, so the screen reopened shows them again.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/edicion.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CPantallaSeleccionSimuladorMundial;

// One place of the virtual competition.
struct CHuecoVirtual {
    static constexpr int kTamNombre = 32;
    uint16_t equipo = 0;          // the chosen club, 0 none
    char nombre[kTamNombre] = {};  // the manager's name, or the computer's text
    uint8_t humano = 0;           // 1 when a human manager runs the place
};

struct CSeleccionVirtual {
    static constexpr int kHuecos = 20;
    static constexpr int kLigaIda = 61, kLigaIdaVuelta = 62, kCopaIda = 63, kCopaIdaVuelta = 64;
    int tipo = kCopaIda;
    int numEquipos = 2;
    CHuecoVirtual huecos[kHuecos];

    static bool EsCopa(int tipo) { return tipo == kCopaIda || tipo == kCopaIdaVuelta; }
    // Every place empty and run by the computer; a one-leg cup of two teams.
    void Reiniciar();
};
// The selection of the program's run (the names start empty).
CSeleccionVirtual& SeleccionVirtual();

// The custom-club request the create-own-club button leaves for screen 972.
struct CEquipoPropioVirtual {
    int hueco = 0;
    uint16_t equipo = 0;
};
CEquipoPropioVirtual& EquipoPropio();

// The name field of a place: tells its dialog kEvCambio whenever a key changes its text.
class CCampoNombreVirtual : public CGFXEditControl {
public:
    static constexpr int kEvCambio = 19;
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    bool GFXEvChar(unsigned char c, int repeticion) override;

private:
    void AvisarSiCambia(const char* antes);
};

// The human/computer switch: off, off under the pointer, on, on under the pointer.
class CBotonJugadorVirtual : public CBotonSonidoJuego {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// One place's row: the switch, the name, choose a real club, remove it, create an own club, then the
// club's tiny badge and name.
class CFilaEquipoVirtual : public CGFXDialog {
public:
    static constexpr uint32_t kIdJugador = 500, kIdElegir = 501, kIdQuitar = 502, kIdCrear = 503, kIdNombre = 504;
    static constexpr int kAncho = 345, kAlto = 22;
    static constexpr int kMaxNombre = 14;

    ~CFilaEquipoVirtual() override;
    bool Crear(CPantallaSeleccionSimuladorMundial* pantalla, int hueco, const CPunto& pt);
    int GetHueco() const { return m_nHueco; }

    void CambiarJugador(CRORIridow* control);
    void ElegirEquipo(CRORIridow* control);
    void QuitarEquipo(CRORIridow* control);
    void CrearEquipo(CRORIridow* control);
    void CambiarNombre(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    CCampoNombreVirtual& Nombre() { return m_Nombre; }
    CBotonJugadorVirtual& Jugador() { return m_Jugador; }
    CBotonImagen& Elegir() { return m_Elegir; }

    GFXW_MAPA_MENSAJES();

private:
    CHuecoVirtual& Hueco() const;

    CPantallaSeleccionSimuladorMundial* m_pPantalla = nullptr;
    int m_nHueco = 0;
    CCampoNombreVirtual m_Nombre;
    CBotonJugadorVirtual m_Jugador;
    CBotonImagen m_Elegir, m_Quitar, m_Crear;
};

class CPantallaSeleccionSimuladorMundial : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 984;
    static constexpr int kResultadoEquipoPropio = 972;
    static constexpr uint32_t kIdCompletarPais = 600, kIdCompletarMundo = 601, kIdBorrar = 602;
    static constexpr uint32_t kIdPrimeraCuenta = 80;
    static constexpr int kPaisPropio = 22;
    static constexpr int kMinJugadores = 17;
    static constexpr int kMediaSinEquipos = 75;
    static constexpr int kMargenMedia = 6;
    static constexpr int kSorteosConMargen = 250;

    ~CPantallaSeleccionSimuladorMundial() override;
    // The team's id and the handed-on value as the reset flag.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    int Crear(CRORIridow* padre, uint32_t equipo, bool reiniciar);

    void PonerTipo(int tipo);
    void PonerNumEquipos(int n);
    void Refrescar() override;
    void ActualizarBotones();

    // ---- commands --------------------------------------------------------------------------
    void CambiarTipo(CRORIridow* control);
    void CambiarNumEquipos(CRORIridow* control);
    void CompletarPais(CRORIridow* control);
    void CompletarMundo(CRORIridow* control);
    void Borrar(CRORIridow* control);
    void Empezar(CRORIridow* control);

    // The clubs of the places below the count, ascending.
    CLista<uint32_t> EquiposElegidos() const;
    // Runs the world-map club picker leaving those clubs out; the chosen club or 0.
    uint32_t ElegirEnMapa(const CLista<uint32_t>& excluidos);
    // Tests put their own picker here; null: the world map.
    static uint32_t (*s_pElegirEquipo)(CPantallaSeleccionSimuladorMundial* pantalla, const CLista<uint32_t>& excluidos);
    // Brings a club's squad up to 17 with the best free players for its line-up's positions.
    static void CompletarPlantilla(CEquipo& equipo);
    // The mean squad average of the chosen clubs, 75 with none.
    int MediaReferencia() const;
    // Repaints the shown rows.
    void RepintarFilas();

    CFilaEquipoVirtual& Fila(int i) { return m_aFilas[i]; }
    CBotonKlb& BotonTipo() { return m_BotonTipo; }
    CBotonKlb& BotonCuenta() { return m_BotonCuenta; }
    CBotonImagen& BotonCompletarPais() { return m_CompletarPais; }
    CBotonImagen& BotonCompletarMundo() { return m_CompletarMundo; }
    CBotonImagen& BotonBorrar() { return m_Borrar; }
    CGFXStaticControl& TextoTipo() { return m_TextoTipo; }
    CGFXStaticControl& TextoCuenta() { return m_TextoCuenta; }

    // The slot buttons' pictures (for the rows).
    CGFXSurface m_aImagenesFila[13];
    enum {
        kImg18Off, kImg18On, kImg18Alfa, kImg19Off, kImg19On, kImg16On, kImg16Off, kImg16Alfa,
        kImg17Off, kImg17On, kImg15On, kImg15Off, kImg15Alfa,
    };

    GFXW_MAPA_MENSAJES();

private:
    CFilaEquipoVirtual m_aFilas[CSeleccionVirtual::kHuecos];
    CBotonKlb m_BotonTipo, m_BotonCuenta;
    CGFXStaticControl m_RotuloTipo, m_TextoTipo, m_RotuloCuenta, m_TextoCuenta, m_RotuloPais, m_RotuloMundo;
    CBotonImagen m_CompletarPais, m_CompletarMundo, m_Borrar;
    CGFXSurface m_BotonOff, m_BotonOffAlfa, m_BotonOn, m_BotonOnAlfa;
    CGFXSurface m_BarraOff, m_BarraOn, m_BarraAlfa;
};

