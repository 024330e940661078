// The goal gallery (986): the goals saved from matches ("goles\*.rpl"), shown three at a time as
// pictures or fourteen at a time as a list with one detail panel; a goal can be chosen for playback,
// deleted, or its file named so that it can be passed to other players.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/ventanaimagen.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "app/graficosglobales.h"
#include "simulator/repeticiongol.h"
#include "platform/lienzo/gfx/control.h"

class KLBWinGaleriaGoles;

// A goal file's place as its message names it: the whole path on this machine (in the game folder),
// in the game's code page; the path inside the game folder when it cannot be resolved.
std::string RutaDelGolEnDisco(const char* ruta);

// The bytes at a goal file's end that FinalDeGolEntero looks at, at most.
constexpr size_t kColaGolEntero = 4 + CRepeticionGol::kMaxNombreEstadio;
// Whether a goal file goes on after its header to a whole end, as the simulator writes it: some bytes
// of tracks after `inicioPistas` (the picture block's length, the block and the header), and in the
// formats that end with the stadium's whole name that block closing the file (the name, its
// terminator and its length), the name beginning with the header's field. A file cut short, in its
// tracks or at its end, has lost that block; one of an older format is checked for tracks only (their
// shape is known once the match is loaded). `cola`: the file's last `tamCola` bytes (all of them, or
// at least kColaGolEntero).
bool FinalDeGolEntero(const uint8_t* cabecera, size_t inicioPistas, uint64_t tamFichero, const uint8_t* cola,
                      size_t tamCola);

// One goal file as the gallery shows it.
class CEntradaGaleria {
public:
    static constexpr int kTamTexto = 256;
    static constexpr int kTamCabecera = 1028;
    enum ETextoGaleria {
        kEquipo1,
        kEquipo2,
        kGoles1,
        kGoles2,
        kCaptura,
        kDescripcion,
        kNombreGol,
        kTextoPartido1,
        kTextoPartido2,
        kRuta,
        kNumTextosGaleria
    };

    // Reads a goal file by its program path: false when it cannot be opened or its contents do not
    // hold together, a file cut short in its tracks or at its end among them (the entry is then left
    // out of the gallery, and the file named as damaged).
    bool LeerCabecera(const char* ruta);
    // The same from the file's bytes. Goal files travel between players: the picture's length is
    // checked against the bytes, the picture's rows against its length and every text is cut at the
    // end of its field. A picture block of another kind leaves the picture empty.
    bool LeerDatos(const uint8_t* datos, size_t tam, const char* ruta);

    const char* Texto(ETextoGaleria t) const { return m_aTextos[t].c_str(); }
    const CGFXSurface& Imagen() const { return m_Imagen; }
    const uint8_t* Cabecera() const { return m_aCabecera; }

private:
    std::string m_aTextos[kNumTextosGaleria];
    CGFXSurface m_Imagen;
    uint8_t m_aCabecera[kTamCabecera] = {};
};

// The names of the goal files of a folder ("goles\"), in the order the search gives them.
void ListarRepeticiones(const char* carpeta, std::vector<std::string>& nombres);

// The face a text of the detail panel is drawn with in a box `ancho` pixels wide: the panel's own
// condensed bold one at 12 pixels when the text fits, else the largest of 11 down to 8 in which it
// fits, else the 8-pixel one (the text then loses its end).
const char* FuenteQueCabe(const char* texto, int ancho);
// A text broken at its spaces into lines no wider than `ancho` pixels in the face `fuente`; a word
// wider than the box stands alone on its line.
std::vector<std::string> LineasQueCaben(const char* texto, const char* fuente, int ancho);

// The detail panel of a goal: its picture, teams, score, texts and its three buttons.
class CPanelGol : public CGFXDialog {
public:
    static constexpr uint32_t kIdReproducir = 300;
    static constexpr uint32_t kIdBorrar = 301;
    static constexpr uint32_t kIdFichero = 302;

    ~CPanelGol() override;
    int Crear(KLBWinGaleriaGoles* galeria, const CRectangulo& rc);
    // Shows an entry (or none) and enables the buttons when there is one (play also needs a player).
    void Poner(CEntradaGaleria* entrada);
    CEntradaGaleria* Entrada() const { return m_pEntrada; }
    CGFXButtonControl& Boton(int i) { return m_aBotones[i]; }

    void Reproducir(CRORIridow* control);
    void Borrar(CRORIridow* control);
    void MostrarFichero(CRORIridow* control);

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

    // Where the first panel of an empty gallery says that no goal is saved yet (the panel's own
    // coordinates: beside the picture frame, left of the buttons). Its plate stands a few pixels
    // below the light strip of the goal's name and description fields (its foot at 46), which stays
    // clear, square with the strip's left end and clear of the panel's foot.
    static CRectangulo AreaGaleriaVacia() { return CRectangulo(112, 54, 400, 138); }

private:
    void PintarGaleriaVacia(CGFXDrawContext& dc);

    KLBWinGaleriaGoles* m_pGaleria = nullptr;
    CEntradaGaleria* m_pEntrada = nullptr;
    CBotonImagen m_aBotones[3];
    CGFXSurface m_aImagenes[3][2];
    CGFXSurface m_Mascara;
};

// A row of the list view.
class CFilaGol : public CGFXButtonControl {
public:
    CEntradaGaleria* Entrada() const { return GetDataPtr<CEntradaGaleria>(); }
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinGaleriaGoles : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 986;
    static constexpr uint32_t kIdLista = 100;
    static constexpr uint32_t kIdFotos = 101;
    static constexpr uint32_t kIdScroll = 200;
    static constexpr uint32_t kIdFila = 350;
    static constexpr int kNumPaneles = 3;
    static constexpr int kNumFilas = 14;
    enum EModo { kModoLista = 0, kModoFotos = 1 };

    // Why a chosen goal could not be played back, as the player answers it (0 or more: played).
    enum EFalloReproduccion : int {
        kGolIlegible = -1,    // the file is missing or its header damaged
        kGolSin3D = -2,       // goals play in the 3D view, which this machine lacks
        kGolSinPartido = -3,  // the goal's match (its teams, its stadium) could not be set up
        kGolSinPistas = -4,   // the file holds no replay, or one that does not fit its match
    };
    // Plays a chosen goal file (its program path): the steps shown, or an EFalloReproduccion. Null
    // while no replay player exists, and the play buttons are then disabled.
    static int (*s_pReproducirGol)(const char* ruta);
    // The message telling the user why a goal was not played back, for a player's answer below 0.
    static const char* TextoFalloReproduccion(int fallo);
    // That message for the goal file (its program path): a file that does not read, or holds no
    // replay, is named on the line below, whole as RutaDelGolEnDisco gives it. The one message said
    // of it: the player reads the file without a word of its own.
    static std::string MensajeFalloReproduccion(int fallo, const char* ruta);

    KLBWinGaleriaGoles();
    ~KLBWinGaleriaGoles() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    void VerLista(CRORIridow* control);
    void VerFotos(CRORIridow* control);
    void PulsarFila(CRORIridow* control);
    void MoverScroll(CRORIridow* control);

    // Rebuilds the view of the current mode, and fills the panels or rows from the scroll position.
    void ConstruirVista();
    void Refrescar() override;
    // Once the gallery is up, the goal files its list left out as damaged are named in one message.
    bool ModalIdle() override;
    // Chooses an entry for playback: its path is kept and the screen ends with 0.
    void Elegir(const CEntradaGaleria& entrada);
    // Deletes the file of a listed entry and the entry; the view is rebuilt.
    void EliminarEntrada(CEntradaGaleria* entrada);

    EModo Modo() const { return m_eModo; }
    const char* RutaElegida() const { return m_szRuta; }
    int NumEntradas() const { return static_cast<int>(m_aEntradas.size()); }
    CEntradaGaleria& EntradaEn(int i) { return *m_aEntradas[static_cast<size_t>(i)]; }
    CPanelGol& Panel(int i) { return m_aPaneles[i]; }
    CFilaGol& Fila(int i) { return m_aFilas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CGFXButtonControl& BotonModo(int i) { return i == 0 ? static_cast<CGFXButtonControl&>(m_BotonLista) : m_BotonFotos; }
    int FilaSeleccionada() const { return m_nFilaSeleccionada; }
    CGFXSurface& ImagenPanel() { return m_ImagenPanel; }
    CGFXSurface& MascaraMarco() { return m_MascaraMarco; }

    GFXW_MAPA_MENSAJES();

private:
    char m_szRuta[256] = {};
    EModo m_eModo = kModoFotos;
    bool m_bAvisosDichos = false;  // see ModalIdle
    std::vector<std::unique_ptr<CEntradaGaleria>> m_aEntradas;
    CPanelGol m_aPaneles[kNumPaneles];
    CFilaGol m_aFilas[kNumFilas];
    CScrollBarKlb m_Scroll;
    CBotonImagen m_BotonLista, m_BotonFotos;
    int m_nFilaSeleccionada = -1;
    CCabeceraJugador m_CabeceraEquipo;
    CGFXStaticControl m_Fecha;
    CGFXSurface m_Bot02Off, m_Bot02OffAlfa, m_Bot02On, m_Bot02OnAlfa;
    CGFXSurface m_ImagenPanel, m_MascaraPanel, m_MascaraMarco;
    // Row pictures: top, middle and bottom rows, each normal and lit, with the masks of the ends.
    CGFXSurface m_aFilaImg[3][2], m_aFilaAlfa[2];
};

CKlbGFXDialog* CrearPantallaGaleriaGoles();
