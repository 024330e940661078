// The base sound system: the sound library's manager created, opened and destroyed.
#include "simulator/sound/sistemasonido.h"

#include <new>

#include "platform/lienzo/excepcion.h"
#include "platform/win/ficheros.h"

// Opens and closes the sound library around one manager object, reached through the library's own
// global pointer. Iniciar creates that object when the pointer is null and then initialises it;
// Terminar destroys it and clears the pointer. BibliotecaIniciada reads the library's flag under
// its mutex, so its callers get a manager only while it is initialised.
CTQ4SoundManager* CSistemaSonido::BibliotecaIniciada()
{
    CTQ4SoundManager* m = TQ4_Man();
    if (!m)
        return nullptr;
    CLockStub cerrojo(m->GetMutex());
    return m->m_bIniciado ? m : nullptr;
}

bool CSistemaSonido::Iniciar(CRORIridow* ventana, int dispositivo, int dispositivoMidi)
{
    m_bArrancado = true;
    CTQ4SoundManager* m = TQ4_Man();
    if (!m) {
        m = new (std::nothrow) CGestorTQ4();
        if (!m)
            CGFXException::SinMemoria();
        TQ4_Manager() = m;
        m->Create();
        CLockStub cerrojo(m->GetMutex());
        m->m_nConfig[2] = m_nCalidad;
    }
    int calidad;
    {
        CLockStub cerrojo(m->GetMutex());
        // The quality is read back before the three words are rewritten, so a manager that already
        // existed keeps its own value and only a new one takes m_nCalidad.
        calidad = m->m_nConfig[2];
    }
    m->SetDefaultMIDIDevice(dispositivoMidi);
    {
        CLockStub cerrojo(m->GetMutex());
        m->m_nConfig[0] = 0;
        m->m_nConfig[1] = 2;
        m->m_nConfig[2] = calidad;
    }
    m_bIniciado = m->Init(CTQ4File(FicheroSonidos()), ventana, dispositivo, calidad, 2, kIdAplicacion);
    // The library's start fails only on its data file: one that is there did not read.
    m_bBancoDanado = !m_bIniciado && ExisteRuta(FicheroSonidos());
    return BibliotecaIniciada() != nullptr;
}

bool CSistemaSonido::Terminar()
{
    m_bArrancado = false;
    m_bIniciado = false;
    CTQ4SoundManager* m = TQ4_Man();
    if (!m)
        return false;
    m->Destroy();
    TQ4_Manager() = nullptr;
    delete m;
    return true;
}

bool CSistemaSonido::EstaActivo() const
{
    return m_bIniciado && BibliotecaIniciada() != nullptr;
}
