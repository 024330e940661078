// CDlgContratoEntrenador: the coach contract dialog, which shows the terms a club offers a coach
// (a human manager's own coach record) and lets the user accept, refuse or ask for more money.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "core/entrenador.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;

class CDlgContratoEntrenador : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdAceptar = 381;
    static constexpr uint32_t kIdCancelar = 382;
    static constexpr uint32_t kIdRenegociar = 383;
    // Flags of Crear.
    static constexpr int kSinAceptar = 1;        // no ACCEPT button
    static constexpr int kSoloMostrar = 2;       // no CANCEL; ACCEPT closes with 1 and changes nothing
    static constexpr int kSinRenegociar = 4;     // no RENEGOCIAR; CANCEL only closes with 0
    static constexpr int kTerminosNuevos = 8;    // the terms are always drawn afresh
    static constexpr int kNumFilas = 5;

    ~CDlgContratoEntrenador() override;

    // Builds the dialog centred on the screen; 1 when created, 0 when the
    // window cannot be created.
    int Crear(CRORIridow* padre, CEquipo* equipo, CEntrenador* entrenador, int flags);

    void Aceptar(CRORIridow* control);
    void Cancelar(CRORIridow* control);
    void Renegociar(CRORIridow* control);

    const CContratoEntrenador& Terminos() const { return m_Terminos; }
    int GetEtapa() const { return m_nEtapa; }
    // Row i (salary, duration, objective, national cup, international cup)
    // exists, and its value text.
    bool TieneFila(int i) const { return m_aValores[i].IsCreated(); }
    const char* ValorFila(int i) const { return m_aValores[i].GetText(); }
    const CGFXStaticControl& Valor(int i) const { return m_aValores[i]; }
    CGFXButtonControl& Boton(uint32_t id);
    // Whether the terms are his own club's new contract, his old one having run out: CANCEL then
    // makes him leave the club (it takes a coach from the market), and is asked first.
    bool CancelarDejaElClub() const;
    // The dialog's title: the contract's renewal for his own club's new one, else its negotiation.
    const char* Titulo() const;

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void MostrarTerminos();

    CGFXSurface m_Fondo;
    CImagenesBoton m_Boton;
    CBotonImagen m_Aceptar, m_Renegociar, m_Cancelar;
    CGFXStaticControl m_aTitulos[kNumFilas], m_aValores[kNumFilas];
    CEquipo* m_pEquipo = nullptr;
    CEntrenador* m_pEntrenador = nullptr;
    int m_nFlags = 0;
    CContratoEntrenador m_Terminos;
    int m_nEtapa = 0;
};

// Installs the dialog as the one the new-game screens run.
void InstalarContratoEntrenador();
