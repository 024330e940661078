/*
 * Stands in front of the real connections: it lists the providers and hands every network call to
 * the one in use. Choosing a provider looks up its factory in a table shared by the whole process,
 * builds the object, initialises it and selects its first inner provider; only when all of that
 * succeeds does it become the active one. With none active, calls answer false, zero or something
 * empty, so callers need no check of their own. The functions at the end create and delete this
 * object for the main window.
 */
#include "platform/lienzo/netmotor.h"

#include <cstring>

#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/netserie.h"

namespace {

// A null factory marks a provider that is listed but cannot be chosen yet.
struct SFabrica {
    uint32_t id;
    FabricaProveedorRed fabrica;
};
CNet* CrearSerie()
{
    return new CNetSerie(false);
}

CNet* CrearModem()
{
    return new CNetSerie(true);
}

// TCP/IP is the online layer's to install; the serial cable and the modem are the engine's own.
SFabrica g_aFabricas[] = {{kProveedorRedTCP, nullptr}, {kProveedorRedSerie, &CrearSerie}, {kProveedorRedModem, &CrearModem}};

// One value for the whole process; CrearNet does not consult it.
int g_nTipoRed = 1;

}  // namespace

// An id that is not in the table changes nothing. A new factory counts from the next choice on; an
// object already active stays as it is.
void PonerFabricaProveedorRed(uint32_t id, FabricaProveedorRed fabrica)
{
    for (SFabrica& f : g_aFabricas)
        if (f.id == id)
            f.fabrica = fabrica;
}

// Null means either an unknown id or an entry whose factory is not installed.
FabricaProveedorRed FabricaDeProveedorRed(uint32_t id)
{
    for (const SFabrica& f : g_aFabricas)
        if (f.id == id)
            return f.fabrica;
    return nullptr;
}

// All three are listed whether or not a factory exists, so the positions are fixed: 0 is TCP/IP, 1
// the cable, 2 the modem.
CNetMotor::CNetMotor()
{
    const struct {
        uint32_t id;
        const char* nombre;
    } lista[] = {{kProveedorRedTCP, "TCP/IP"}, {kProveedorRedSerie, "Serial cable"}, {kProveedorRedModem, "Modem"}};
    for (const auto& e : lista) {
        SProveedorRed p;
        p.m_nId = static_cast<int32_t>(e.id);
        std::strncpy(p.m_szNombre, e.nombre, sizeof p.m_szNombre - 1);
        m_aProveedores.push_back(p);
    }
}

CNetMotor::~CNetMotor()
{
    SoltarProveedor();
}

// The window is only kept here and handed to the provider when one is chosen, so this has to run
// before the choice.
bool CNetMotor::Inicializar(void* ventana)
{
    m_pVentana = ventana;
    return true;
}

void CNetMotor::Finalizar()
{
    SoltarProveedor();
}

const char* CNetMotor::GetNombreProveedor()
{
    for (const SProveedorRed& p : m_aProveedores)
        if (m_pActivo && static_cast<uint32_t>(p.m_nId) == m_nIdActivo)
            return p.m_szNombre;
    return "";
}

// Only the id is compared. A null or unknown provider returns before the current one is touched,
// unlike a bad index below.
bool CNetMotor::ElegirProveedor(const SProveedorRed* proveedor, const char* direccion, void* reservado)
{
    if (!proveedor)
        return false;
    for (size_t i = 0; i < m_aProveedores.size(); ++i)
        if (m_aProveedores[i].m_nId == proveedor->m_nId)
            return ElegirProveedorPorIndice(static_cast<int>(i), direccion, reservado);
    return false;
}

bool CNetMotor::ElegirProveedorPorIndice(int indice, const char* direccion, void* reservado)
{
    // The old provider goes first, so that it frees its line before the new one opens it; a choice
    // that fails therefore leaves none active.
    SoltarProveedor();
    if (indice < 0 || static_cast<size_t>(indice) >= m_aProveedores.size())
        return false;
    const uint32_t id = static_cast<uint32_t>(m_aProveedores[static_cast<size_t>(indice)].m_nId);
    FabricaProveedorRed fabrica = FabricaDeProveedorRed(id);
    if (!fabrica)
        return false;
    std::unique_ptr<CNet> red(fabrica());
    if (!red || !red->Inicializar(m_pVentana))
        return false;
    // The inner object has its own list, counted from 0. Index 2 here gives id 7, CrearModem
    // builds the object, and that object is then asked for its index 0.
    if (!red->ElegirProveedorPorIndice(0, direccion, reservado)) {
        red->Finalizar();
        return false;
    }
    m_pActivo = std::move(red);
    m_nIdActivo = id;
    return true;
}

// Harmless when none is active. The object is released and finalised before it is deleted, and the
// id is cleared with it.
void CNetMotor::SoltarProveedor()
{
    if (!m_pActivo)
        return;
    m_pActivo->SoltarProveedor();
    m_pActivo->Finalizar();
    m_pActivo.reset();
    m_nIdActivo = 0;
}

const std::vector<SJugadorRed>& CNetMotor::GetListaAuxiliar()
{
    return m_pActivo ? m_pActivo->GetListaAuxiliar() : m_aVacia;
}

const std::vector<SSesionRed>& CNetMotor::GetSesiones()
{
    return m_pActivo ? m_pActivo->GetSesiones() : m_aSinSesiones;
}

bool CNetMotor::CrearSesion(const char* nombre, void* r1, void* r2)
{
    return m_pActivo && m_pActivo->CrearSesion(nombre, r1, r2);
}

bool CNetMotor::UnirseSesion(const SSesionRed* sesion, const char* jugador)
{
    return m_pActivo && m_pActivo->UnirseSesion(sesion, jugador);
}

bool CNetMotor::UnirseSesionPorIndice(int indice, const char* jugador)
{
    return m_pActivo && m_pActivo->UnirseSesionPorIndice(indice, jugador);
}

const std::vector<SJugadorRed>& CNetMotor::GetJugadores()
{
    return m_pActivo ? m_pActivo->GetJugadores() : m_aVacia;
}

// Without a provider the buffer, if given, still gets an empty string.
char* CNetMotor::GetNombreJugador(char* salida, uint32_t id)
{
    if (m_pActivo)
        return m_pActivo->GetNombreJugador(salida, id);
    if (salida)
        salida[0] = 0;
    return salida;
}

const SJugadorRed& CNetMotor::GetUltimoRemitente()
{
    return m_pActivo ? m_pActivo->GetUltimoRemitente() : m_Nadie;
}

bool CNetMotor::Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t flags)
{
    return m_pActivo && m_pActivo->Enviar(destino, datos, bytes, flags);
}

bool CNetMotor::EnviarPorRef(const uint32_t* destino, const void* datos, uint32_t bytes, uint32_t flags)
{
    return m_pActivo && m_pActivo->EnviarPorRef(destino, datos, bytes, flags);
}

// Without a provider, remitente and bytes keep the caller's values.
int32_t CNetMotor::Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes)
{
    return m_pActivo ? m_pActivo->Recibir(remitente, buffer, bytes) : kMensajeNinguno;
}

int32_t CNetMotor::RecibirMensaje(uint32_t& remitente, void* buffer, uint32_t& bytes)
{
    return m_pActivo ? m_pActivo->RecibirMensaje(remitente, buffer, bytes) : kMensajeNinguno;
}

// ---- the main window's network object ---------------------------------------

void CGFXMainWindow::SetNetType(int tipo)
{
    g_nTipoRed = tipo;
}

int CGFXMainWindow::GetNetType()
{
    return g_nTipoRed;
}

// The caller owns the object and gives it back through DestruirNet.
CNet* CGFXMainWindow::CrearNet()
{
    return new CNetMotor;
}

void CGFXMainWindow::DestruirNet(CNet* red)
{
    delete red;
}
