// The sound device manager without a device: settings, background sound choice and a refused queue.
#include "simulator/gestorsonido.h"

CGestorSonido::~CGestorSonido()
{
    Detener();
}

bool CGestorSonido::Iniciar(CRORIridow* ventana, int dispositivo, int dispositivoMidi)
{
    m_pVentana = ventana;
    // A negative index means no choice: the device already set stays and the changed flag is not
    // touched.
    if (dispositivo >= 0)
        PonerDispositivo(dispositivo);
    if (dispositivoMidi >= 0)
        PonerDispositivoMidi(dispositivoMidi);
    m_bIniciado = true;
    return true;
}

void CGestorSonido::Detener()
{
    CLockStub cerrojo(m_Mutex);
    // Sounds still waiting are dropped, not played out; the lock keeps EncolarSonido from adding
    // one halfway through.
    m_aCola.RemoveAll();
    m_bIniciado = false;
    m_pVentana = nullptr;
}

bool CGestorSonido::EncolarSonido(int sonido)
{
    // Refused before the lock is taken, so the queue stays as it was.
    if (!DispositivoAbierto())
        return false;
    CLockStub cerrojo(m_Mutex);
    m_aCola.Anadir(sonido);
    return true;
}

void CGestorSonido::MusicaPantalla(int pantalla)
{
    // Cleared first, so a follow-up left by screen 20030 (49, then 51) does not outlive a move to,
    // say, 972, which sets 52 alone.
    m_nFondoSiguiente = kNinguno;
    if ((pantalla >= 970 && pantalla <= 975) || pantalla == 984) {
        m_nFondo = 52;
    } else if (pantalla == 995) {
        m_nFondo = 53;
    } else if (pantalla == 20030) {
        m_nFondo = 49;
        m_nFondoSiguiente = 51;
    } else {
        m_nFondo = 48;
    }
}

void CGestorSonido::AplicarDispositivos()
{
    // There is no library to restart; the choice is taken as it stands.
    m_bDispositivosCambiados = false;
}

int CGestorSonido::NumDispositivos() const
{
    return 0;
}

int CGestorSonido::NumDispositivosMidi() const
{
    return 0;
}

const char* CGestorSonido::DescripcionDispositivo(int) const
{
    // An empty literal for every index, never null, and not the caller's to free.
    return "";
}

const char* CGestorSonido::DescripcionDispositivoMidi(int) const
{
    return "";
}

bool CGestorSonido::EntradaDispositivo(int, CEntradaDispositivoSonido&) const
{
    // The caller's entry is left unwritten, so only the result tells.
    return false;
}

void CGestorSonido::PonerDispositivo(int indice)
{
    // Compared before the store. The flag is sticky: going from 0 to 1 and back to 0 leaves it
    // raised until AplicarDispositivos.
    if (indice != m_nDispositivo)
        m_bDispositivosCambiados = true;
    m_nDispositivo = indice;
}

void CGestorSonido::PonerDispositivoMidi(int indice)
{
    if (indice != m_nDispositivoMidi)
        m_bDispositivosCambiados = true;
    m_nDispositivoMidi = indice;
}

int CGestorSonido::ObtenerVolumenGlobal() const
{
    CLockStub cerrojo(m_Mutex);
    return m_nVolumenGlobal;
}

void CGestorSonido::PonerVolumenGlobal(int volumen)
{
    CLockStub cerrojo(m_Mutex);
    m_nVolumenGlobal = Recortar(volumen);
}

int CGestorSonido::GetNumEncolados() const
{
    CLockStub cerrojo(m_Mutex);
    // A snapshot: the count may change once the lock is released.
    return m_aCola.GetNum();
}
