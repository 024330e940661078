// CInputDevice: one of the engine's input devices: a keyboard whose eight buttons are keys of the
// keyboard map, or a game controller.
#pragma once
#include <cstdint>

class CInputDevice {
public:
    static constexpr int kTeclado = 1;
    static constexpr int kJoystick = 2;
    static constexpr int kPad = 3;
    static constexpr int kBotones = 8;

    CInputDevice() = default;
    // The kind of device (1 keyboard, 2 joystick, 3 pad); an unknown kind is taken as a keyboard.
    // The button keys stay.
    void ChangeDeviceType(int tipo);
    int DeviceType() const { return m_nTipo; }
    // Button 1..8 of a keyboard answers to a scan code (0: none); others are ignored.
    void MapKey(int boton, int tecla);
    int KeyOf(int boton) const;
    // Whether button 1..8 is held now: a keyboard's key in the keyboard map. Game controllers
    // answer nothing held (no controller is read here).
    bool Boton(int boton) const;

private:
    int m_nTipo = kTeclado;
    uint16_t m_anTeclas[kBotones] = {};
};
