// The options window: volumes and switches of the sound, the interface effects, spoken messages,
// the notice level, window transitions and the sound and MIDI devices, each acting at once.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"

class CGestorSonido;

// A volume knob: a window inside its track that the pointer drags sideways
// over `recorrido` positions (its width is what the track leaves). While it
// moves it tells its dialog 17 (dragged), and 18 when it is let go; its
// position is its left edge inside the track.
class CMandoVolumen : public CRORIridow {
public:
    static constexpr int kLado = 16;

    int Crear(CRORIridow* pista, uint32_t id, CGFXSurface* imagen, CGFXSurface* alfa, int recorrido);
    // Moves the knob to `x`, kept inside the track.
    void Poner(int x);
    int Posicion() const { return GetRect().left; }
    int Maximo() const;

    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface* m_pImagen = nullptr;
    CGFXSurface* m_pAlfa = nullptr;
    int m_nRecorrido = 0;
    int m_nAgarre = -1;  // where the knob was taken; -1 while not dragged
};

// A switch of the window: the cross picture while pressed (checked).
class CInterruptorOpciones : public CBotonSonidoJuego {
public:
    int Crear(CRORIridow* padre, const CPunto& pt, uint32_t id, uint32_t estilo, CGFXSurface* cruz, CGFXSurface* alfa);
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface* m_pCruz = nullptr;
    CGFXSurface* m_pAlfa = nullptr;
};

// A notice level's button: its one picture at full strength while it is the level chosen (checked)
// or under the pointer, faded otherwise, so that the chosen level is seen among the four.
class CNivelAvisosOpciones : public CBotonOpcion {
public:
    static constexpr int kNivelSinElegir = 100;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A device drop-down: its choices open upwards from a given first slot.
class CListaDispositivos : public CBotonKlb {
public:
    void PonerAreaOpciones(const CRectangulo& area) { PonerArea(GetRect(), area, 14); }
};

class KLBWinOpciones : public CKlbGFXPopup {
public:
    static constexpr int kAncho = 383;
    static constexpr int kAltoPequeno = 366;
    static constexpr int kAltoCompleto = 571;
    static constexpr int kRecorrido = 158;  // knob positions 0..158
    static constexpr uint32_t kPrimeraMidi = 150;
    static constexpr uint32_t kPrimeraSonido = 200;
    // The pause before an effects mode is stored (the click's own sound plays
    // out first).
    static int s_nEsperaEfectos_ms;

    KLBWinOpciones();
    ~KLBWinOpciones() override;

    // Builds the window over `padre` on the game's sound manager (none: the
    // sound controls are shown off and disabled). Non-zero on success.
    int Crear(CRORIridow* padre);
    // The same on a given sound manager (null: none).
    int Crear(CRORIridow* padre, CGestorSonido* sonido);

    void PaintWindow(CGFXDrawContext& dc) override;

    void Aceptar(CRORIridow* control);
    void CambiarMusica(CRORIridow* control);
    void PonerEfectos(CRORIridow* control);
    void CambiarSonido(CRORIridow* control);
    void CambiarTransiciones(CRORIridow* control);
    void MoverMusica(CRORIridow* control);
    void MoverEfectos(CRORIridow* control);
    void MoverVolumenGlobal(CRORIridow* control);
    void PonerNivelAvisos(CRORIridow* control);
    void ElegirDispositivoMIDI(CRORIridow* control);
    void ElegirDispositivo(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

    // ---- for the program's checks --------------------------------------------------
    bool Pequena() const { return m_bPequena; }
    int Alto() const { return m_bPequena ? kAltoPequeno : kAltoCompleto; }
    // Switches 100 to 107, notice buttons 112 to 115, the OK button 900.
    CGFXButtonControl& Control(int comando);
    // Knobs 108 to 111.
    CMandoVolumen& Mando(int comando) { return m_aMandos[comando - 108]; }
    CListaDispositivos& ListaMidi() { return m_ListaMidi; }
    CListaDispositivos& ListaSonido() { return m_ListaSonido; }
    const char* NombreMidi() const { return m_NombreMidi.GetText(); }
    const char* NombreSonido() const { return m_NombreSonido.GetText(); }

    // The caption under notice button 112 + i.
    const CGFXStaticControl& RotuloAvisos(int i) const { return m_aRotulosAvisos[i]; }
    // The chosen level's caption, and the others'.
    static constexpr CColor kColorNivelElegido = CColor(255, 214, 90);
    static constexpr CColor kColorNivel = CColor(255, 255, 255);

private:
    // The captions' colours after the chosen level.
    void ColorearNivelesAvisos();
    void Crear3Secciones();
    void CrearNotificaciones();
    void CrearDispositivos();
    // Marks choice `id` of a device list (and unmarks the others).
    static void MarcarEleccion(CBotonKlb& lista, int id);

    CGestorSonido* m_pSonido = nullptr;
    bool m_bPequena = true;

    CGFXSurface m_Cruz, m_CruzAlfa, m_Mando, m_MandoAlfa;
    CGFXSurface m_OkOn, m_OkOff, m_OkOnAlfa, m_OkOffAlfa;
    CGFXSurface m_ListaOn, m_ListaOff, m_ListaAlfa;
    CGFXSurface m_aIconos[4];

    CBotonOpcion m_Ok;                       // 900
    CInterruptorOpciones m_aInterruptores[8];  // 100 .. 107
    CRORIridow m_aPistas[4];                 // tracks of the knobs 108 .. 111
    CMandoVolumen m_aMandos[4];              // 108 .. 111
    CNivelAvisosOpciones m_aAvisos[4];       // 112 .. 115
    CGFXStaticControl m_aRotulosAvisos[4];
    CListaDispositivos m_ListaSonido, m_ListaMidi;
    CGFXStaticControl m_NombreSonido, m_NombreMidi;
};

// Installs the window behind every screen's options command.
void InstalarVentanaOpciones();
