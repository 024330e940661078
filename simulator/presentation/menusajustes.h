// The settings menus of the pause menu: sound ("MENU DE SONIDO"), cameras "o", graphics "p",
// resolution "r" and controls "n". Each change is written into the running match's configuration
// and applied at once.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/sound/sonidopartido.h"

class COpcionesPartido;

// What the graphics, resolution and controls menus ask of the display and the machine: abilities,
// current values and setters. The default answers for the current 3D device; tests give their own.
class CPantallaAjustes {
public:
    virtual ~CPantallaAjustes() = default;
    virtual bool SoportaNiebla() const { return true; }
    virtual void PonerNiebla(bool activa);
    virtual int FiltroActual() const;
    virtual bool SoportaFiltro(int modo) const { return modo >= 0 && modo <= 3; }
    virtual void PonerFiltro(int modo);
    // The frame buffer has no multisampling: no full-scene antialias.
    virtual bool SoportaAntialias() const { return false; }
    virtual bool AntialiasActual() const { return false; }
    virtual void PonerAntialias(bool activo) { (void)activo; }
    virtual void PonerSincroVertical(bool activa) { (void)activa; }
    virtual bool SoportaBrillo() const { return true; }
    // Brightness 0..100 (50 as made).
    virtual int BrilloActual() const;
    virtual void PonerBrillo(int brillo);
    virtual int NumModos() const { return CGFX3DDevice::NumModos(); }
    virtual CGFX3DDevice::SModo Modo(int i) const { return CGFX3DDevice::GetModo(i); }
    virtual void PonerProfundidad(int bits);
    // Input devices, the keyboard included (only the keyboard is read here).
    virtual int NumDispositivosEntrada() const { return 1; }
};
CPantallaAjustes& PantallaAjustes();
// Replaces the display's answers (null: the default again).
void PonerPantallaAjustes(CPantallaAjustes* p);

// Sound: switches, volumes, 3D quality; the menu's record goes to the match sound at every change.
class CMenuSonido : public CSubmenuPartido {
public:
    static constexpr int kNumOpciones = 12;
    enum : int {
        kSonido = 0, kEfectos, kAmbiente, kComentarios, kVolumen, kVolumenEfectos, kVolumenAmbiente,
        kVolumenComentarios, kEAX, kCalidad3D, kMezclaHardware, kVolver
    };
    CMenuSonido(CSimulador* sim, const char* titulo);
    int Abrir() override;
    int AvisaClick() override;
    void EvTeclaIzquierda() override;
    void EvTeclaDerecha() override;
    // The four volumes.
    bool OpcionConValor(int i) const override { return i >= kVolumen && i <= kVolumenComentarios; }
    void PonerSonidoGlobal(uint8_t v);
    void PonerEfectos(uint8_t v);
    void PonerAmbiente(uint8_t v);
    void PonerComentarios(uint8_t v);
    void PonerEAX(uint8_t v);
    void PonerMezclaHardware(uint8_t v);
    // 0 low, 1 medium, 2 high.
    void PonerCalidad3D(int32_t v);
    void PonerVolumenGlobal(int32_t v);
    void PonerVolumenEfectos(int32_t v);
    void PonerVolumenAmbiente(int32_t v);
    void PonerVolumenComentarios(int32_t v);
    const AjustesSonidoPartido& Ajustes() const { return m_Ajustes; }
    COpcionMenu3D& OpcionSonido(int i) { return m_aOpciones[i]; }
    // How the record reaches the match sound (the simulator's by default).
    void (*m_pAplicar)(CSimulador* sim, const AjustesSonidoPartido& a) = nullptr;

private:
    void Aplicar();
    COpcionesPartido* Configuracion() const;
    // A switch: the record, the text, the match sound and the configuration's field.
    void PonerInterruptor(int opcion, uint8_t& campo, uint8_t v);
    uint8_t* CampoInterruptor(int opcion) const;
    void PonerVolumen(int opcion, int32_t& campo, int32_t v);
    int32_t* CampoVolumen(int opcion);
    AjustesSonidoPartido m_Ajustes;
    COpcionMenu3D m_aOpciones[kNumOpciones];
};

// Cameras: browsing the list changes the camera at every step.
class CMenuCamaras : public CSubmenuPartido {
public:
    static constexpr int kNumOpciones = 16;
    static constexpr int kVolver = 15;
    CMenuCamaras(CSimulador* sim, const char* titulo);
    int Abrir() override;
    int AvisaClick() override;
    void EvTeclaArriba() override;
    void EvTeclaAbajo() override;
    // The camera type of option i (-1 for the way back).
    static int TipoCamara(int i);
    COpcionMenu3D& OpcionCamara(int i) { return m_aOpciones[i]; }

private:
    void EscribirCamara();
    COpcionMenu3D m_aOpciones[kNumOpciones];
};

// Graphics: texture filter, fog, antialias, brightness, vertical sync.
class CMenuGraficos : public CSubmenuPartido {
public:
    static constexpr int kNumOpciones = 6;
    enum : int { kFiltro = 0, kNiebla, kAntialias, kBrillo, kSincro, kVolver };
    CMenuGraficos(CSimulador* sim, const char* titulo);
    int Abrir() override;
    int AvisaClick() override;
    void EvTeclaIzquierda() override;
    void EvTeclaDerecha() override;
    bool OpcionConValor(int i) const override { return i == kBrillo; }
    void PonerFiltroTextura(int32_t m);
    void PonerNiebla(uint8_t v);
    void PonerAntialias(uint8_t v);
    void PonerBrillo(int32_t v);
    void CambiarSincroVertical();
    COpcionMenu3D& OpcionGraficos(int i) { return m_aOpciones[i]; }

private:
    COpcionesPartido* Configuracion() const;
    int32_t m_nNiebla = 0;
    COpcionMenu3D m_aOpciones[kNumOpciones];
};

// Resolution: one option per display mode of the device, then the way back.
class CMenuResolucion : public CSubmenuPartido {
public:
    CMenuResolucion(CSimulador* sim, const char* titulo);
    int Abrir() override;
    int AvisaClick() override;
    int NumModos() const { return m_nModos; }

private:
    int m_nModos = 0;
    std::unique_ptr<COpcionMenu3D[]> m_aOpciones;
    std::unique_ptr<CGFX3DDevice::SModo[]> m_aModos;
};

// Controls: each human team's player between the keyboard and the joysticks.
class CMenuControles : public CSubmenuPartido {
public:
    static constexpr int kNumOpciones = 3;
    CMenuControles(CSimulador* sim, const char* titulo);
    int Abrir() override;
    int AbrirMenu() { return Abrir(); }
    int AvisaClick() override;
    void CambiarMandoJugador1() { CambiarMando(0); }
    void CambiarMandoJugador2() { CambiarMando(1); }
    // 0 computer, 1 keyboard, 2 joystick 1, 3 joystick 2.
    int Mando(int jugador) const { return m_anMando[jugador]; }
    COpcionMenu3D& OpcionControles(int i) { return m_aOpciones[i]; }

private:
    void CambiarMando(int jugador);
    void Texto(int jugador);
    void AplicarMando(int jugador);
    int32_t m_anMando[2] = {0, 0};
    COpcionMenu3D m_aOpciones[kNumOpciones];
};
