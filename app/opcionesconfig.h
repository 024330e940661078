// The configuration page (screen 999) of the match options: the graphics-quality rows, the
// cameras, the replays, for friendly matches the weather and time of day of the match, and the
// rows of the 3D engine and device, the display resolution and the match sound.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/paginaopciones.h"
#include "app/winopciones.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/api3d.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/lista.h"

class CGestorSonido;
class CGFXDevice3D;

// A toggle drawn with a mark picture and its alpha mask, at least as large
// as the picture.
class CBotonConMarca : public CGFXButtonControl {
protected:
    int CrearConMarca(const char* picture, const char* alfa, CRORIridow* padre, const CRectangulo& rc, uint32_t estilo,
                      uint32_t id, CColor color);
    // The mark with its top-left corner at (x, y), at the given level; false
    // when the picture is missing (the caller draws a plain mark).
    bool PintaMarca(CGFXDrawContext& dc, int x, int y, int nivel);

    CGFXSurface m_Cruz, m_Alfa;
};

// A check box of the page: the cross picture while checked.
class CBotonCruz : public CBotonConMarca {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t estilo, uint32_t id, CColor color = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;
};

// An on/off toggle: "OFF" in a band at the top and, while unchecked (off),
// the cross picture below it.
class CBotonApagado : public CBotonConMarca {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t estilo, uint32_t id, CColor color = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A value button: its text is the setting's current value.
class CBotonValor : public CGFXButtonControl {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A row of a list: its text, in the checked colour on a marked band while
// checked.
class CBotonFila : public CGFXButtonControl {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t estilo, uint32_t id, CColor color, CColor marcado);
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CColor m_Marcado;
};

class KLBWinOpcionesConfig : public CPaginaOpcionesPartido {
public:
    static constexpr int kIdPagina = 999;
    static constexpr int kNumCamaras = 15;

    KLBWinOpcionesConfig();
    ~KLBWinOpcionesConfig() override;

    bool Crear(CRORIridow* padre);
    void Actualizar();

    void OnSalir(CRORIridow* control);
    void OnCamara(CRORIridow* control);
    void OnCalidadEstadio(CRORIridow*);
    void OnTipoEstadio(CRORIridow*);
    void OnSombras(CRORIridow*);
    void OnCesped(CRORIridow*);
    void OnInterpolaciones(CRORIridow*);
    void OnArbitros(CRORIridow*);
    void OnNiebla(CRORIridow*);
    void OnIluminacion(CRORIridow*);
    void OnFiltro(CRORIridow*);
    void OnAntialias(CRORIridow*);
    void OnRefrescoVertical(CRORIridow*);
    void OnRepeticiones(CRORIridow*);
    void OnClima(CRORIridow*);
    void OnPartidoDe(CRORIridow*);

    // ---- 3D engine and device, resolution, sound -----------------------------------
    void OnMotor(CRORIridow* control);
    void OnDirect3D(CRORIridow*);
    void OnResolucion(CRORIridow* control);
    void OnScrollResolucion(CRORIridow*);
    void OnDispositivoSonido(CRORIridow* control);
    // The four sound switches: all sound (352), effects (20), ambient (21), commentary (22).
    void OnInterruptorSonido(CRORIridow* control);
    void OnHardwareSonido(CRORIridow*);
    void OnEAX(CRORIridow*);
    void OnCalidadSonido3D(CRORIridow*);
    void OnMandoGlobal(CRORIridow*);
    void OnMandoFX(CRORIridow*);
    void OnMandoAmbiente(CRORIridow*);
    void OnMandoComentarios(CRORIridow*);
    void OnMandoGamma(CRORIridow*);
    // Moves a knob to `x` in its track, enables or disables it, repaints it.
    void MoverMando(bool activo, int x, CMandoVolumen& mando);
    // Shows the display modes from entry `primera` in the five rows.
    void TextoResolucion(int primera);
    void SeleccionarDispositivoSonido(int dispositivo);

    GFXW_MAPA_MENSAJES();

    // ---- for the program's checks ------------------------------------------------
    CBotonCruz& Camara(int fila) { return m_aCamaras[fila]; }
    CRORIridow& Flecha(int camara) { return m_aFlechas[camara]; }
    CBotonValor& Valor(uint32_t id);
    int Clima() const { return m_nClima; }
    // Engine list entry i (0..4): its box (id 6 + i, tag engine << 16 | device) and label.
    CBotonCruz& Motor(int i) { return m_aMotores[i]; }
    CGFXStaticControl& EtiquetaMotor(int i) { return m_aEtiquetasMotor[i]; }
    CBotonCruz& Direct3D() { return m_Direct3D; }
    CBotonCruz& Antialias() { return m_Antialias; }
    CBotonCruz& Refresco() { return m_Refresco; }
    // The display modes listed, the selected one (-1 none) and the first shown.
    int NumModos() const { return m_aModos.GetNum(); }
    CGFXModoPantalla Modo(int i) const { return m_aModos[i]; }
    int ModoElegido() const { return m_nModoElegido; }
    int PrimerModo() const { return m_nPrimerModo; }
    CBotonFila& FilaResolucion(int j) { return m_aFilasResolucion[j]; }
    CScrollBarKlb& BarraResolucion() { return m_BarraResolucion; }
    // Knobs 41 to 44 and 355 (gamma).
    CMandoVolumen& Mando(uint32_t id);
    CBotonApagado& Apagado(uint32_t id);  // 352, 20, 21, 22
    CBotonCruz& HardwareSonido() { return m_HardwareSonido; }
    CBotonCruz& EAX() { return m_EAX; }
    CBotonValor& CalidadSonido() { return m_CalidadSonido; }
    CListaDispositivos& ListaSonido() { return m_ListaSonido; }
    const char* NombreDispositivoSonido() const { return m_NombreSonido.GetText(); }

private:
    bool Amistoso() const;
    CGestorSonido* Sonido() const;
    // The rows of this group, built by Crear.
    void CrearFilasMotorSonido();
    // The steps of Actualizar after the rows show their values.
    void ActualizarMotorSonido();
    // Texture filter and stadium quality from a hardware device's memory and
    // filter levels.
    void EvaluarDispositivo(int motor, int dispositivo);
    static CGFXDevice3D* Dispositivo3D(int motor, int dispositivo);

    int m_nClima = 1;

    CGFXStaticControl m_aEtiquetasCamara[kNumCamaras];
    CBotonCruz m_aCamaras[kNumCamaras];
    CRORIridow m_aFlechas[10];
    CGFXSurface m_aFlechaImagen[4][2];
    CGFXStaticControl m_aEtiquetas[32];
    CBotonValor m_aValores[10];  // 29, 3552, 353, 30, 31, 356, 358, 357, 8701, 8702
    CBotonCruz m_Arbitros, m_Antialias, m_Refresco, m_Repeticiones;
    CRORIridow m_aCuadros[2];

    // 3D engine and device, resolution.
    CGFXStaticControl m_aEtiquetasMotor[5];
    CBotonCruz m_aMotores[5];
    CBotonCruz m_Direct3D;
    CLista<CGFXModoPantalla> m_aModos;
    int m_nModoElegido = -1;
    int m_nPrimerModo = 0;
    CBotonFila m_aFilasResolucion[5];
    CScrollBarKlb m_BarraResolucion;
    // Sound.
    int m_nNumDispositivosSonido = 0;
    int m_nDispositivoSonido = 0;
    CListaDispositivos m_ListaSonido;
    CGFXSurface m_ListaOn, m_ListaOff, m_ListaAlfa;
    CGFXStaticControl m_NombreSonido;
    CBotonApagado m_aApagados[4];  // 352, 20, 21, 22
    CBotonCruz m_HardwareSonido, m_EAX;
    CBotonValor m_CalidadSonido;  // 351
    CGFXSurface m_MandoImagen, m_MandoAlfa;
    CRORIridow m_aPistas[5];
    CMandoVolumen m_aMandos[5];  // 41 .. 44, 355
};
