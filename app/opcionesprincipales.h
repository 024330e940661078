// The main option dialogs: the general options (game-wide options, coach mode, "MainOpt.dat"
// written on acceptance) and the personal options a manager tailors, with their shared help texts,
// notice level and difficulty figure.
#pragma once
#include <cstddef>
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "app/winopciones.h"

class COpciones;

class KLBWinMainOption : public CKlbGFXDialog {
public:
    enum Tipo { kGenerales, kPersonalizadas };
    static constexpr int kPrimerComando = 100;
    static constexpr int kUltimoComando = 124;
    static constexpr int kNumComandos = kUltimoComando - kPrimerComando + 1;
    static constexpr int kAceptar = 501;
    static constexpr int kCancelar = 502;

    explicit KLBWinMainOption(Tipo tipo);
    ~KLBWinMainOption() override;
    // Builds the dialog over `padre` on the game context's options; 0 when it
    // cannot be made.
    int Crear(CRORIridow* padre);

    void PaintWindow(CGFXDrawContext& dc) override;

    void Casilla(CRORIridow* control);
    void NivelAvisos(CRORIridow* control);
    void RefrescarGenerales(int comando);
    void RefrescarPersonalizadas(int comando);
    void AceptarGenerales(CRORIridow* control);
    void AceptarPersonalizadas(CRORIridow* control);
    void Cancelar(CRORIridow* control);
    void MostrarAyuda(CRORIridow* control);
    void BorrarAyuda(CRORIridow* control);

    const GFXW_MSGMAP* GetGFXWMsgMap() const override;
    static const GFXW_MSGMAP gfxwMsgMapGenerales;
    static const GFXW_MSGMAP gfxwMsgMapPersonalizadas;

    // ---- for the program's checks --------------------------------------------------
    Tipo GetTipo() const { return m_eTipo; }
    // The control of a command 100 .. 124 (boxes and notice buttons), or the
    // OK (501) and cancel (502) buttons.
    CGFXButtonControl& Control(int comando);
    bool Existe(int comando) const;
    int Dificultad() const { return m_nDificultad; }
    // The notice level the dialog holds (stored on acceptance).
    uint32_t NivelAvisosElegido() const { return m_nNivelAvisos; }
    const char* Ayuda() const { return m_Ayuda.GetText(); }
    const CGFXStaticControl& ControlAyuda() const { return m_Ayuda; }

private:
    // An option set from a box: 1 while the box is checked.
    struct SCajaOpcion {
        int nOpcion;
        int nCaja;
    };
    void AplicarCajas(COpciones& o, const SCajaOpcion* cajas, std::size_t n);
    bool Marcada(int comando) const;
    void Marcar(int comando, bool marcada);
    void Activar(int comando, bool activa);

    Tipo m_eTipo;
    CGFXSurface m_Cruz, m_CruzAlfa;
    CInterruptorOpciones m_aCasillas[kNumComandos];
    CGFXStaticControl m_aRotulos[kNumComandos];
    CBotonMarco m_Aceptar, m_Cancelar;
    CGFXStaticControl m_Ayuda;
    int m_nDificultad = 0;
    uint32_t m_nNivelAvisos = 4;
};

// The help text of a control 100 .. 124 of the dialogs ("" outside).
const char* AyudaMainOption(int comando);
// Runs one of the dialogs modally over a screen and deletes it; its result
// (1 accepted, 0 cancelled or not made).
int EjecutarMainOption(CKlbGFXPopup* dueno, KLBWinMainOption::Tipo tipo);
