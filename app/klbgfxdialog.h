// CKlbGFXPopup and CKlbGFXDialog: the base classes of every popup and every screen, with the life
// cycle the screen factory and the loops drive (construct, Init, Show, modal run, delete).
//
// This is the part of the base classes that the factory and the loops rely
// on; the standard layout, the section panel, the command map and the online
// captions are added to these classes where the screens need them.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/dialogo.h"

class CEquipo;

class CKlbGFXPopup : public CGFXDialog {
public:
    // Window timer of the online pump, and its period.
    static constexpr uint32_t kTimerOnline = 200;
    static constexpr uint32_t kPeriodoOnline_ms = 250;

    // Hooks of the run protocol; no class of the game fills them.
    virtual void AntesDeEjecutar() {}
    virtual void DespuesDeEjecutar(int /*resultado*/, int /*resultado2*/) {}
    // In an online game starts the online pump's timer; otherwise nothing.
    virtual void Show();
    // Online refresh (screens that take new online data without being rebuilt).
    virtual bool ActualizarOnline(bool /*refrescar*/, bool /*permitido*/) { return false; }
    virtual bool PuedeRefrescar() { return false; }
    virtual void Refrescar() {}
};

class CKlbGFXDialog : public CKlbGFXPopup {
public:
    static constexpr int kAncho = 800;
    static constexpr int kAlto = 600;

    CKlbGFXDialog() = default;
    // Sets the pointer "Wait" and clears the engine's fixed tooltip window.
    ~CKlbGFXDialog() override;

    // The popup's Show, then the screen's background sound on the main
    // window's sound manager, then the keyboard focus to the main window when
    // no window holds it.
    void Show() override;
    // Called once by the screen factory after construction: parent window,
    // the team the screen is about (may be null) and the handed-on value.
    // Non-zero on success; the base answers 0 (the factory then deletes it).
    virtual int Init(CRORIridow* padre, CEquipo* equipo, int valor);

    // Builds the screen's window: a dialog of 800 by 600 pixels over the
    // parent with the screen id as its window id, showing the team. The
    // handed-on value (the data word) is reset to 0, so a screen sets it
    // after building itself. Gives the creation result (0: not created).
    int CrearDialogo(CRORIridow* padre, int idPantalla, CEquipo* equipo);

    int GetIdPantalla() const { return static_cast<int>(GetId()); }
    CEquipo* GetEquipo() const { return m_pEquipo; }
    int GetResultadoCreacion() const { return m_nCreacion; }

protected:
    int m_nCreacion = 0;             // what CrearDialogo gave (0: no dialog was created)
    CEquipo* m_pEquipo = nullptr;    // the team the screen shows; may be null
};
