// The engine's input devices: keyboards read from the keyboard map.
#include "platform/lienzo/gfx/mando.h"

#include "platform/lienzo/gfx/ventana.h"

void CInputDevice::ChangeDeviceType(int tipo)
{
    m_nTipo = tipo == kJoystick || tipo == kPad ? tipo : kTeclado;
}

void CInputDevice::MapKey(int boton, int tecla)
{
    // Button 1 uses slot 0; a key outside 0..511, such as 512, is stored as 0, which leaves the
    // button unassigned.
    if (boton >= 1 && boton <= kBotones)
        m_anTeclas[boton - 1] = static_cast<uint16_t>(tecla >= 0 && tecla < 512 ? tecla : 0);
}

int CInputDevice::KeyOf(int boton) const
{
    return boton >= 1 && boton <= kBotones ? m_anTeclas[boton - 1] : 0;
}

bool CInputDevice::Boton(int boton) const
{
    // With the joystick or pad type every button reads as released, though the mapped keys stay
    // stored.
    if (m_nTipo != kTeclado || boton < 1 || boton > kBotones)
        return false;
    const int tecla = m_anTeclas[boton - 1];
    // Key 0 means unassigned, so entry 0 of the map is never read.
    return tecla != 0 && CRORIridow::keyboardMap[tecla] != 0;
}
