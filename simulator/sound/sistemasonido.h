// CSistemaSonido, the base of the program's sound systems (it owns the sound library's manager), and
// CGestorTQ4, the program's own subclass of that manager.
#pragma once
#include "platform/tq4/tq4.h"

class CRORIridow;

// The sound library's manager as the program creates it. The library's own
// hooks already do what the program wants of them: the application hook names
// no application (an empty text and two 0 words), the other two do nothing.
class CGestorTQ4 : public CTQ4SoundManager {};

class CSistemaSonido {
public:
    CSistemaSonido() = default;
    virtual ~CSistemaSonido() = default;
    CSistemaSonido(const CSistemaSonido&) = delete;
    CSistemaSonido& operator=(const CSistemaSonido&) = delete;

    // Creates the library's manager when there is none (an allocation failure
    // throws CGFXException -65534) and opens the sound data file on the device
    // given. True when the manager exists and is initialised.
    virtual bool Iniciar(CRORIridow* ventana, int dispositivo, int dispositivoMidi);
    // Destroys the library's manager; false when there was none.
    virtual bool Terminar();
    // The last start initialised the library and its manager still is.
    virtual bool EstaActivo() const;
    // The sound data file the library opens.
    virtual const char* FicheroSonidos() const = 0;
    // The last start found the sound data file there but could not read it (damaged): the game
    // runs silent.
    bool BancoDanado() const { return m_bBancoDanado; }
    // Appends an event {code, d1, d2, d3} to the sound queue; false when no sound runs.
    virtual bool EncolarEventoDatos(int codigo, int d1, int d2, int d3) = 0;
    // The same with d1 = d2 = d3 = -1.
    virtual bool EncolarEvento(int codigo) = 0;
    // The background music of a screen.
    virtual void MusicaPantalla(int /*pantalla*/) {}

    // The fixed application identifier given to the library.
    static constexpr const char* kIdAplicacion = "{7A3E51C2-94B0-4D6F-8E21-3C5B9F0D6A84}";

protected:
    // The library's manager when it exists and its initialised flag is set.
    static CTQ4SoundManager* BibliotecaIniciada();

    bool m_bIniciado = false;  // result of the library's Init in the last start
    bool m_bArrancado = false; // started and not yet ended (the library may be this system's)
    int m_nCalidad = 3;        // quality word given to a newly created library manager
    bool m_bBancoDanado = false;  // see BancoDanado
};
